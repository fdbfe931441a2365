#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/Brevik.h"

namespace platform {

class World;

/// Every analytics event and publisher-SDK game call of the current world while it lives, in the
/// order they were made, each as a name and its parameters:
///     level_start_3 {}    OnGameStarted {"levelNumber":3}
///     level_complete_3 {"time_s":84,"result":"win"}
///     OnGameFinished {"levelComplete":true,"score":0.0,"levelNumber":3}
/// Make it inside the world it listens to.
class ServiceJournal {
public:
    struct Entry {
        std::string name;
        nlohmann::ordered_json params;
    };

    ServiceJournal();
    ~ServiceJournal();
    ServiceJournal(const ServiceJournal&) = delete;
    ServiceJournal& operator=(const ServiceJournal&) = delete;

    const std::vector<Entry>& entries() const { return *entries_; }
    std::vector<std::string> Names() const;
    void Clear() { entries_->clear(); }

    /// The parameters of an SDK game call, as written in the journal.
    static nlohmann::ordered_json ParamsOf(const BrevikCall& call);

private:
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    World* world_;
    uint64_t analyticsListener_ = 0, brevikListener_ = 0;
};

}  // namespace platform
