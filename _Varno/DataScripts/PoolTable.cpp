/*
 * Maps pool kinds to template names: Read fills the map from authored JSON one entry at a time,
 * and GetPoolType looks a kind up and logs why it has nothing to return.
 */
#include "_Varno/DataScripts/PoolTable.h"

#include "_Varno/DataScripts/AssetReader.h"
#include "platform/io/Log.h"

namespace Varno::DataScripts {

const std::string* PoolTable::GetPoolType(PoolName poolName) const {
    auto it = poolInfos.find(poolName);
    if (it == poolInfos.end()) {
        platform::Log::Error("Pool Type:" + ToString(poolName) + " not found");
        return nullptr;
    }
    if (it->second.empty()) {
        platform::Log::Error("Pool Type:" + ToString(poolName) + " template object not found");
        return nullptr;
    }
    // Points into the map, so it holds as long as the table keeps this entry; assigning the entry
    // again changes the text behind the pointer.
    return &it->second;
}

PoolTable PoolTable::Read(AssetReader& reader) {
    PoolTable t;
    const nlohmann::json* table = reader.Raw("poolInfos");
    if (!table) return t;
    if (!table->is_object()) {
        reader.Fail("poolInfos", "an object from pool name to a template name");
        return t;
    }
    AssetReader entries = reader.Nested("poolInfos", *table);
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto name = EnumParse(kPoolNameNames, it.key());
        if (!name) {
            entries.Error(it.key(), "is not a pool name (" + EnumNameList(kPoolNameNames) + "); entry ignored");
            continue;
        }
        if (!it->is_string()) {
            entries.Error(it.key(), "must be a template name; entry ignored");
            continue;
        }
        // An empty string is accepted here and reported only when GetPoolType is asked for that
        // kind.
        t.poolInfos[*name] = it->get<std::string>();
    }
    return t;
}

}  // namespace Varno::DataScripts
