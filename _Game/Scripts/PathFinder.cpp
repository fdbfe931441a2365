#include "_Game/Scripts/PathFinder.h"

#include <algorithm>
#include <deque>

namespace Game::Scripts {

using platform::Int2;

std::vector<Int2> PathFinder::FindPath(const std::unordered_set<Int2>& walkable, Int2 start, Int2 goal) {
    if (start == goal) return {start};
    if (!walkable.count(start) || !walkable.count(goal)) return {};
    std::deque<Int2> queue{start};
    std::unordered_set<Int2> reached{start};
    std::unordered_map<Int2, Int2> came;
    while (!queue.empty()) {
        const Int2 c = queue.front();
        queue.pop_front();
        if (c == goal) return Reconstruct(came, goal);
        for (Int2 n : Neighbors4(c)) {
            if (!walkable.count(n) || reached.count(n)) continue;
            queue.push_back(n);
            reached.insert(n);
            came[n] = c;
        }
    }
    return {};
}

std::array<Int2, 4> PathFinder::Neighbors4(Int2 p) {
    return {Int2{p.x + 1, p.y}, Int2{p.x - 1, p.y}, Int2{p.x, p.y + 1}, Int2{p.x, p.y - 1}};
}

std::vector<Int2> PathFinder::Reconstruct(const std::unordered_map<Int2, Int2>& came, Int2 cur) {
    std::vector<Int2> out{cur};
    for (auto it = came.find(cur); it != came.end(); it = came.find(cur)) {
        cur = it->second;
        out.push_back(cur);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace Game::Scripts
