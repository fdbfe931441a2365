/*
 * Builds a FeatureInfo from one JSON object, field by field, so absent or misshapen fields keep
 * the struct's defaults.
 */
#include "_Varno/DataScripts/FeatureInfo.h"

#include "_Varno/DataScripts/AssetReader.h"

namespace Varno::DataScripts {

FeatureInfo FeatureInfo::Read(AssetReader& reader) {
    FeatureInfo f;
    reader.ReadEnum("featureType", f.featureType, kFeatureTypeNames);
    reader.Read("levelUnlock", f.levelUnlock);
    reader.Read("icon", f.icon);
    reader.Read("tile", f.tile);
    return f;
}

}  // namespace Varno::DataScripts
