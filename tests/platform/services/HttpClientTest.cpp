/*
 * Checks the web client against a server on this machine, then its address rules and the text
 * encoding on plain strings. A response with status 0 and an error text means that no answer was
 * accepted, while a 404 keeps its status and body, has no error text and still does not count as
 * success.
 */
#include <gtest/gtest.h>

#include "platform/services/HttpClient.h"
#include "platform/services/LocalHttpServer.h"
#include "platform/services/Url.h"

using platform::HttpClient;
using platform::HttpResponse;
using platform::Url;

namespace {

// Runs on the server's thread, so it depends on nothing but the request. The target is matched
// with its query, and anything unexpected gets 500, so a path altered on its way fails the status
// check.
LocalHttpServer::Reply Answer(const LocalHttpServer::Request& request) {
    if (request.target == "/ok?q=1") return {200, "hello"};
    if (request.target == "/missing") return {404, "not here"};
    if (request.target == "/slow") return LocalHttpServer::Reply::Hang();
    if (request.target == "/hangup") return LocalHttpServer::Reply::HangUp();
    return {500, "?"};
}

TEST(HttpClientTest, AnswersAndFailuresAgainstALocalServer) {
    LocalHttpServer server(Answer);
    struct Case {
        const char* path;
        long status;
        const char* body;
        const char* errorPart;  // empty: an answer came
        bool succeeded;
        double timeout = 10;  // what must answer has time to on a loaded machine
    };
    const Case cases[] = {
        {"/ok?q=1", 200, "hello", "", true},
        {"/missing", 404, "not here", "", false},
        {"/hangup", 0, "", "Server returned nothing", false},
        {"/slow", 0, "", "timed out after 100 ms", false, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The last case's timeout of 0.1 seconds is reported as 100 ms. The server holds that
        // connection open without answering, so the client's own limit has to end the wait.
        const HttpResponse r = HttpClient(c.timeout).Get(server.origin() + c.path);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        if (*c.errorPart)
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        else
            EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.Succeeded(), c.succeeded);
    }
}

TEST(HttpClientTest, NothingListeningIsAFailureWithAReason) {
    const HttpResponse r =
        HttpClient(2.0).Get("http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/x");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.Succeeded());
    // Leaves out the first letter to match both "Connect" and "connect".
    EXPECT_NE(r.error.find("onnect"), std::string::npos) << r.error;
}

TEST(HttpClientTest, OnlyHttpsLeavesThisMachine) {
    struct Case {
        const char* url;
        const char* errorPart;  // empty: allowed
    };
    const Case cases[] = {
        {"https://example.org/a?b=c", ""},
        {"http://127.0.0.1:8080/a", ""},
        {"http://localhost/a", ""},
        {"http://LOCALHOST/a", ""},
        {"http://[::1]:9/a", ""},
        {"http://example.org/a", "plain http is only allowed to this machine"},
        {"http://127.0.0.1.example.org/a", "plain http is only allowed to this machine"},
        {"http://127.0.0.1@example.org/a", "plain http is only allowed to this machine"},
        {"http://10.0.0.1/a", "plain http is only allowed to this machine"},
        {"ftp://example.org/a", "only https addresses are allowed"},
        {"file:///etc/passwd", "only https addresses are allowed"},
        {"example.org/a", "not a web address"},
        {"https://example.org/a\r\nHost: x", "not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string error = HttpClient::CheckAddress(c.url);
        if (*c.errorPart)
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
    }
}

TEST(HttpClientTest, APlainHttpAddressElsewhereIsNeverRequested) {
    // The server would answer; the check comes first, so nothing is sent.
    LocalHttpServer server(Answer);
    const HttpResponse r =
        HttpClient(1.0).Get("http://example.org:" + std::to_string(server.port()) + "/ok?q=1");
    EXPECT_EQ(r.status, 0);
    // This text shows that the rule stopped the request; status 0 alone would also follow a failed
    // connection.
    EXPECT_NE(r.error.find("plain http"), std::string::npos);
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpClientTest, RedirectsAreFollowedToHttpsOnly) {
    // Even back to this machine: a redirect never lowers a request to plain http.
    LocalHttpServer server([](const LocalHttpServer::Request& r) -> LocalHttpServer::Reply {
        if (r.target == "/moved") return LocalHttpServer::Reply::Redirect("/ok");
        if (r.target == "/ok") return {200, "arrived"};
        return {404, ""};
    });
    // The location "/ok" is relative, so it resolves to the server's own plain http origin and is
    // refused. The single recorded request shows that "/ok" was never asked for.
    const HttpResponse r = HttpClient(2.0).Get(server.origin() + "/moved");
    EXPECT_FALSE(r.Succeeded());
    EXPECT_EQ(r.body, "");
    EXPECT_NE(r.error, "");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/moved");
}

TEST(HttpClientTest, OriginsAreASchemeAndHostOnly) {
    EXPECT_EQ(HttpClient::CheckOrigin("https://translate.example.org"), "");
    EXPECT_EQ(HttpClient::CheckOrigin("https://translate.example.org/"), "");
    EXPECT_EQ(HttpClient::CheckOrigin("http://127.0.0.1:4000"), "");
    // A trailing slash still counts as a bare origin; a path, a query or a user name does not.
    for (const char* bad : {"https://example.org/path", "https://example.org?x=1", "https://user@example.org",
                            "http://example.org", ""})
        EXPECT_NE(HttpClient::CheckOrigin(bad), "") << bad;
}

TEST(HttpClientTest, ATimeoutThatIsNoNumberFallsBackToTheDefault) {
    EXPECT_EQ(HttpClient().timeoutSeconds(), 15.0);
    EXPECT_EQ(HttpClient(-1).timeoutSeconds(), 15.0);
    EXPECT_EQ(HttpClient(0.25).timeoutSeconds(), 0.25);
}

TEST(UrlTest, FormAndPathEncoding) {
    struct Case {
        const char* text;
        const char* form;
        const char* path;
    };
    // Escapes are made per UTF-8 byte, so é becomes %C3%A9. The two forms differ on the space, +
    // against %20, and on * and ~. A literal + becomes %2B, or a form decoder would read it as a
    // space, and / is escaped so that "../x/y" stays one path segment.
    const Case cases[] = {
        {"Hello World", "Hello+World", "Hello%20World"},
        {"a&b=c+d", "a%26b%3Dc%2Bd", "a%26b%3Dc%2Bd"},
        {"-_.*~", "-_.*%7E", "-_.%2A~"},
        {"Café", "Caf%C3%A9", "Caf%C3%A9"},
        {"../x/y", "..%2Fx%2Fy", "..%2Fx%2Fy"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Url::FormEncode(c.text), c.form) << c.text;
        EXPECT_EQ(Url::PathEncode(c.text), c.path) << c.text;
    }
}

}  // namespace
