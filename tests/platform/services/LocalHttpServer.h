/*
 * Serves one connection at a time on a single background thread, which sleeps in poll on both the
 * listening socket and a pipe that the destructor writes to. Each connection carries one request,
 * which is read, recorded and passed to the handler, then answered, held open or closed. The
 * request list is shared with the test's thread under a mutex; the held connections belong to the
 * server thread until it is joined.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the web tools: it answers each GET through a
// handler on its own thread, and can also leave a request unanswered (for time-outs) or hang up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
    };
    // Plain replies name only status and body, as in {200, "hello"}, and leave the rest at their
    // defaults. Hang and HangUp send nothing, so their status of 0 never reaches a client.
    struct Reply {
        int status = 200;
        std::string body;
        /// Keep the connection open and never answer (until the server stops).
        bool hang = false;
        /// Close the connection without a word.
        bool hangUp = false;
        /// A Location header (for redirects).
        std::string location{};

        static Reply Hang() { return {0, "", true, false, ""}; }
        static Reply HangUp() { return {0, "", false, true, ""}; }
        static Reply Redirect(std::string to) { return {302, "", false, false, std::move(to)}; }
    };
    using Handler = std::function<Reply(const Request&)>;

    // Port 0 lets the system pick a free one, which getsockname reads back. The socket listens
    // before the constructor returns, so a client can connect even before the thread first runs.
    // The thread starts last because Run uses the socket and the pipe.
    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 16) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || ::pipe(wake_) != 0)
            throw std::runtime_error("local test server cannot listen");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    // The byte ends the poll in Run. The join comes before the closes because the thread still
    // uses these descriptors, and a request in progress is finished first.
    ~LocalHttpServer() {
        (void)!::write(wake_[1], "x", 1);
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    /// A port on 127.0.0.1 where nothing listens (bound for a moment, then freed).
    static int UnusedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    void Run() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            // Checked before the listening socket, so a stop wins over a connection waiting to be
            // accepted.
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client >= 0) Serve(client);
        }
    }

    void Serve(int client) {
        std::string head;
        char buffer[4096];
        // Searches all that has been read, since the blank line may be split between two reads. A
        // client that closes or stays silent for 2 seconds ends the loop, and whatever came is
        // still recorded.
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd fd{client, POLLIN, 0};
            if (::poll(&fd, 1, 2000) <= 0) break;
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        Request request;
        // For "GET /ok?q=1 HTTP/1.1" the spaces are at 3 and 11, so the target is the 7 characters
        // from 4. Without two spaces both fields stay empty.
        const size_t sp1 = head.find(' ');
        const size_t sp2 = sp1 == std::string::npos ? sp1 : head.find(' ', sp1 + 1);
        if (sp2 != std::string::npos) {
            request.method = head.substr(0, sp1);
            request.target = head.substr(sp1 + 1, sp2 - sp1 - 1);
        }
        {
            std::lock_guard lock(mutex_);
            // Recorded before the reply goes out, so a client that has its answer finds its
            // request in the list. The lock ends before the handler runs, which may therefore call
            // requests() without a deadlock.
            requests_.push_back(request);
        }
        const Reply reply = handler_(request);
        if (reply.hang) {
            held_.push_back(client);
            return;
        }
        if (!reply.hangUp) {
            const std::string out = "HTTP/1.1 " + std::to_string(reply.status) +
                                    " Answer\r\nContent-Type: text/plain; "
                                    "charset=utf-8\r\n" +
                                    (reply.location.empty() ? "" : "Location: " + reply.location + "\r\n") +
                                    "Content-Length: " + std::to_string(reply.body.size()) +
                                    "\r\nConnection: close\r\n\r\n" + reply.body;
            size_t sent = 0;
            // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a vanished
            // client into an error return; without it SIGPIPE could end the test program.
            while (sent < out.size()) {
                const ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
        }
        ::close(client);
    }

    Handler handler_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};
