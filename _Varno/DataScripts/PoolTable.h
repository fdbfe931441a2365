#pragma once
#include <map>
#include <string>

#include "_Varno/DataScripts/PoolName.h"

namespace Varno::DataScripts {

class AssetReader;

/// Template objects by pool kind, held by template name until templates can be named in assets.
class PoolTable {
public:
    /// The template of a pool kind, or null (logged) when the kind has no entry or no template.
    const std::string* GetPoolType(PoolName poolName) const;

    /// Reads {"poolInfos": {"<PoolName>": "template name"}}; bad entries are logged and left out.
    static PoolTable Read(AssetReader& reader);

    std::map<PoolName, std::string> poolInfos;
};

}  // namespace Varno::DataScripts
