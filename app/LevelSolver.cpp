#include "LevelSolver.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "LevelRun.h"
#include "PlayScript.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/io/JsonWriter.h"

using platform::Int2;
using Drag = LevelSolver::Drag;

namespace {

/// What playing one drag from a state gave.
struct Record {
    int32_t parent = 0;  // the state's index in its round
    int32_t index = 0;   // the drag's among the state's drags
    Drag drag;
    uint64_t hash = 0;
    int32_t frames = 0;
    int32_t result = 0;  // kPlaying, kWon or kLost
};
constexpr int32_t kPlaying = 0, kWon = 1, kLost = 2;

/// A state of the search: the drags that reached it first (with the most time left), and how many
/// distinct sequences of that length reach it.
struct Node {
    std::vector<Drag> path;
    int32_t frames = 0;
    int64_t ways = 1;
};

Record Outcome(const ScriptPlayer& player, int32_t parent, int32_t index, const Drag& drag) {
    const LevelSnapshot s = player.Snapshot();
    return {parent,   index,           drag,
            s.Hash(), player.frames(), s.result.empty() ? kPlaying : s.result == "win" ? kWon : kLost};
}

/// A fresh play of the level standing after the start and `path`, in place of `run` (one play at a
/// time: the game's singletons belong to the latest one).
bool Replay(int level, const LevelSolver::Options& options, const std::vector<Drag>& path,
            std::unique_ptr<LevelRun>& run, std::string& error) {
    run.reset();
    run = LevelRun::Start(level, options.seed, -1, error);
    // Without drags or a popup to close the play stands at its first frame: waiting for rest there
    // would wait out a level-1 hint that plays until the first drag.
    const std::string script = LevelSolver::ScriptOf(level, path);
    return run && (script.empty() || LevelSolver::Play(run->player(), script, error));
}

/// Replay: every new drag is played on a fresh play of its state's whole sequence.
bool ExpandByReplay(int level, const LevelSolver::Options& options, const std::vector<Node>& round,
                    std::vector<Record>& out, std::string& error) {
    std::unique_ptr<LevelRun> run;
    for (size_t i = 0; i < round.size(); ++i) {
        if (!Replay(level, options, round[i].path, run, error)) return false;
        const auto drags = LevelSolver::DragsOf(run->player());
        for (size_t d = 0; d < drags.size(); ++d) {
            if (d > 0 && !Replay(level, options, round[i].path, run, error)) return false;
            if (!LevelSolver::Play(run->player(), drags[d].Script(), error)) return false;
            out.push_back(Outcome(run->player(), static_cast<int32_t>(i), static_cast<int32_t>(d), drags[d]));
        }
    }
    return true;
}

/// Fork: runs `child` in a copy of this process; the copy's id, or -1 when there is none.
template <typename F>
pid_t Spawn(F&& child) {
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t pid = fork();
    if (pid == 0) _exit(child() ? 0 : 1);
    return pid;
}

/// Waits for the copies; true when there were all and all ended well.
bool Reap(std::vector<pid_t>& copies) {
    bool ok = true;
    for (pid_t pid : copies) {
        if (pid < 0) {
            ok = false;
            continue;
        }
        int status = 0;
        pid_t got;
        do got = waitpid(pid, &status, 0);
        while (got < 0 && errno == EINTR);
        ok = ok && got == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    copies.clear();
    return ok;
}

/// One round of the fork search: its states sorted by their drag sequences, where the records go,
/// and how many copies may play at once.
struct Walk {
    const std::vector<const Node*>& nodes;
    const std::vector<Node>& round;
    int fd;
    int jobs;

    /// The process stands at the state of the sequence nodes[lo..hi) share up to `depth` drags;
    /// each copy plays one more drag, and the states of the round are expanded where they stand.
    /// A copy carries on with its last drag itself, the start's process (`root`) never: it stays
    /// at the start for every round.
    bool From(ScriptPlayer& player, size_t depth, size_t lo, size_t hi, bool root) const {
        std::string error;
        if (lo < hi && nodes[lo]->path.size() == depth) {  // a state of the round: expand it
            const auto parent = static_cast<int32_t>(nodes[lo] - round.data());
            const auto drags = LevelSolver::DragsOf(player);
            std::vector<pid_t> copies;
            bool ok = true;
            for (size_t d = 0; d < drags.size(); ++d) {
                auto play = [&, d] {
                    if (!LevelSolver::Play(player, drags[d].Script(), error)) return false;
                    const Record r = Outcome(player, parent, static_cast<int32_t>(d), drags[d]);
                    return write(fd, &r, sizeof r) == static_cast<ssize_t>(sizeof r);
                };
                if (!root && d + 1 == drags.size()) {
                    const bool played = play();
                    return Reap(copies) && ok && played;
                }
                if (static_cast<int>(copies.size()) >= jobs) ok = Reap(copies) && ok;
                copies.push_back(Spawn(play));
            }
            return Reap(copies) && ok;
        }
        while (lo < hi) {
            const Drag next = nodes[lo]->path[depth];
            size_t end = lo;
            while (end < hi && nodes[end]->path[depth] == next) ++end;
            auto play = [&] {
                return LevelSolver::Play(player, next.Script(), error) &&
                       From(player, depth + 1, lo, end, false);
            };
            if (!root && end == hi) return play();
            std::vector<pid_t> copy{Spawn(play)};
            if (!Reap(copy)) return false;
            lo = end;
        }
        return true;
    }
};

bool ExpandByFork(ScriptPlayer& start, const std::vector<Node>& round, int jobs, std::vector<Record>& out) {
    std::vector<const Node*> nodes;
    for (const Node& n : round) nodes.push_back(&n);
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node* a, const Node* b) { return a->path < b->path; });
    std::FILE* file = std::tmpfile();
    if (!file) return false;
    const int fd = fileno(file);
    // Copies playing at once write whole records, each at the end.
    const bool ok = fcntl(fd, F_SETFL, O_APPEND) == 0 &&
                    Walk{nodes, round, fd, std::max(1, jobs)}.From(start, 0, 0, nodes.size(), true);
    std::vector<Record> records(static_cast<size_t>(lseek(fd, 0, SEEK_END)) / sizeof(Record));
    lseek(fd, 0, SEEK_SET);
    const bool read = ::read(fd, records.data(), records.size() * sizeof(Record)) ==
                      static_cast<ssize_t>(records.size() * sizeof(Record));
    std::fclose(file);
    if (!ok || !read) return false;
    // In the order replay makes them, whichever copy finished first.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return std::tie(a.parent, a.index) < std::tie(b.parent, b.index);
    });
    out.insert(out.end(), records.begin(), records.end());
    return true;
}

}  // namespace

bool LevelSolver::Play(ScriptPlayer& player, const std::string& text, std::string& error) {
    auto script = PlayScript::Parse(text, "drag", error);
    return script && player.Perform(*script, "drag", true, error);
}

std::string Drag::Script() const {
    return "press cell " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nwait 2\nmove cell " +
           std::to_string(to.x) + " " + std::to_string(to.y) + "\nwait 10\nrelease\n";
}

std::vector<Drag> LevelSolver::DragsOf(const ScriptPlayer& player) {
    std::vector<Drag> drags;
    const auto* level = Game::Scripts::RuleController::GridGlobal::Instance();
    if (!level) return drags;
    for (const auto& ref : player.trains()) {
        const Game::Scripts::Train* t = ref.get();
        if (!t || t->IsClear || t->IsLock() || t->All().empty()) continue;
        std::vector<Int2> ends{t->All().front()->GridPos()};
        if (t->All().size() > 1) ends.push_back(t->All().back()->GridPos());
        for (Int2 end : ends)
            for (Int2 step : {Int2{0, 1}, Int2{0, -1}, Int2{-1, 0}, Int2{1, 0}}) {
                const Int2 to{end.x + step.x, end.y + step.y};
                if (level->HasRail(to) && !level->HasTrain(to)) drags.push_back({end, to});
            }
    }
    return drags;
}

std::string LevelSolver::ScriptOf(int level, const std::vector<Drag>& drags) {
    // Each block runs until nothing moves before the next, as the search plays them.
    std::vector<std::string> blocks;
    if (Varno::DataScripts::GameConfig::Instance().CheckFeatureUnlocked(level - 1, level))
        blocks.push_back("wait for BtnClose\npress button BtnClose\nrelease\n");
    for (const Drag& d : drags) blocks.push_back(d.Script());
    std::string text;
    for (size_t i = 0; i < blocks.size(); ++i) text += (i > 0 ? "wait idle\n" : "") + blocks[i];
    return text;
}

bool LevelSolver::Solve(int level, const Options& options, Result& result, std::string& error) {
    const auto began = std::chrono::steady_clock::now();
    result = {};
    std::unique_ptr<LevelRun> start;
    if (!Replay(level, options, {}, start, error)) return false;

    // Frames played when each state was first reached (the fewest so far).
    std::unordered_map<uint64_t, int32_t> seen;
    const Record first = Outcome(start->player(), 0, 0, {});
    seen[first.hash] = first.frames;
    if (!options.fork) start.reset();  // each state has a fresh play of its own
    std::vector<Node> round{{{}, first.frames, 1}};
    if (first.result != kPlaying) {
        result.winnable = first.result == kWon;
        result.minDrags = 0;
        result.solutions = first.result == kWon;
    }

    for (int depth = 1; !result.winnable.has_value() && depth <= options.maxDrags; ++depth) {
        std::vector<Record> records;
        if (options.fork && !ExpandByFork(start->player(), round, options.jobs, records)) {
            // A copy failed: the replay of the round says where, or that only the copies fail.
            start.reset();
            records.clear();
            if (!ExpandByReplay(level, options, round, records, error)) return false;
            error = "a copy of the play failed while searching, though its replay plays";
            return false;
        }
        if (!options.fork && !ExpandByReplay(level, options, round, records, error)) return false;
        std::vector<Node> next;
        std::unordered_map<uint64_t, size_t> inNext;
        for (const Record& r : records) {
            const Node& parent = round[static_cast<size_t>(r.parent)];
            if (r.result == kWon) {
                if (!result.winnable) {
                    result.winnable = true;
                    result.minDrags = depth;
                    result.drags = parent.path;
                    result.drags.push_back(r.drag);
                }
                result.solutions = std::min(options.solutionBound, result.solutions + parent.ways);
            }
            if (auto it = inNext.find(r.hash); it != inNext.end()) {
                Node& n = next[it->second];
                n.ways = std::min(options.solutionBound, n.ways + parent.ways);
                if (r.frames < n.frames) {
                    n.path = parent.path;
                    n.path.push_back(r.drag);
                    n.frames = r.frames;
                }
                seen[r.hash] = std::min(seen[r.hash], r.frames);
                continue;
            }
            auto s = seen.find(r.hash);
            const bool better = s == seen.end() || r.frames < s->second;
            if (!better) continue;
            seen[r.hash] = r.frames;
            if (r.result != kPlaying) continue;
            Node n{parent.path, r.frames, parent.ways};
            n.path.push_back(r.drag);
            inNext[r.hash] = next.size();
            next.push_back(std::move(n));
        }
        round = std::move(next);
        if (round.empty() && !result.winnable.has_value()) result.winnable = false;
    }
    result.states = static_cast<int64_t>(seen.size());
    if (result.winnable == true) {
        // Every solution is played once more, from a fresh start, through the script it is written as.
        result.script = ScriptOf(level, result.drags);
        if (!Replay(level, options, result.drags, start, error)) return false;
        if (start->player().Snapshot().result != "win") {
            error = "the solution found does not win when played from the start:\n" + result.script;
            return false;
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return true;
}

std::string LevelSolver::Result::ScriptFile(const std::string& title) const {
    return "# " + title + ": the fewest drags that win it (" + std::to_string(minDrags) +
           "), found by level-author solve.\n" + script;
}

std::string LevelSolver::Result::Json(const Options& options) const {
    platform::JsonWriter w;
    w.BeginObject().Key("winnable");
    if (winnable)
        w.Bool(*winnable);
    else
        w.Null();
    w.Key("minDrags");
    if (winnable == true)
        w.Int(minDrags);
    else
        w.Null();
    w.Key("solutions").Int(solutions).Key("solutionBound").Int(options.solutionBound);
    w.Key("states").Int(states).Key("seconds").Double(seconds);
    return w.EndObject().str();
}
