/*
 * Reads the three board switches from the stored settings, in the field order of NeckLabels.
 */
#include "neck/NeckLabels.h"

#include "common/SettingsRegistry.h"

namespace fretlore {

NeckLabels StoredNeckLabels() {
    return {settings::Bool(settings::kFretNumbers), settings::Bool(settings::kStringNumbers),
            settings::Bool(settings::kLeftHanded)};
}

} // namespace fretlore
