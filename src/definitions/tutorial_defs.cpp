/*
 * Decides which save point members are written, and recognises a line whose last step saves the
 * finish point.
 */
#include "definitions/tutorial_defs.h"

#include "definitions/constants_defs.h"

namespace Definitions {

bool SavePointTutorialStepDef::ShouldSerialize(std::string_view member) const {
    if (member == "UseAnotherLineId" || member == "TutorialLineId") {
        return UseAnotherLineId;
    }
    return TutorialStepBaseDef::ShouldSerialize(member);
}

bool TutorialLineDef::IsLastStepSavePointFinish() const {
    // The check for an empty line comes first because back() on an empty vector is undefined.
    const auto* savePoint = Steps.empty() ? nullptr : dynamic_cast<const SavePointTutorialStepDef*>(Steps.back().get());
    return savePoint && savePoint->PointId == HardTutorialLines::FinishPointId;
}

} // namespace Definitions
