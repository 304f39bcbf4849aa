#pragma once

#include "tutorial/tutorial_step_processor.h"

#include <memory>
#include <typeindex>

/// In a step processor's .cpp file, inside its namespace. The processor's constructor takes
/// `(const TutorialContext&, HardTutorialDialogController&, const StepDef&)`, all of which outlive it.
#define NERILO_REGISTER_TUTORIAL_STEP(Processor, StepDef)                                                              \
    [[maybe_unused]] static const bool Processor##IsRegistered =                                                       \
        ::Game::HardTutorials::TutorialFabric::Register<Processor, StepDef>();

namespace Definitions {
struct ITutorialConditionDef;
struct TutorialStepBaseDef;
} // namespace Definitions

namespace Game::HardTutorials {

class HardTutorialDialogController;

class ITutorialConditionChecker {
public:
    virtual ~ITutorialConditionChecker() = default;

    virtual bool CheckCondition() const = 0;
};

/// Turns the definitions of steps and conditions into what carries them out. Both throw for an unknown kind.
class TutorialFabric {
public:
    static std::unique_ptr<ITutorialStepProcessor> GetStepProcessor(const TutorialContext& ctx,
                                                                    HardTutorialDialogController& dialogController,
                                                                    const Definitions::TutorialStepBaseDef* stepDef);
    /// With no condition, the checker always agrees.
    static std::unique_ptr<ITutorialConditionChecker>
    GetConditionChecker(const TutorialContext& ctx, const Definitions::ITutorialConditionDef* condDef);

    template <typename Processor, typename StepDef>
    static bool Register() {
        return Add(typeid(StepDef),
                   [](auto& ctx, auto& dialogs, auto& step) -> std::unique_ptr<ITutorialStepProcessor> {
                       return std::make_unique<Processor>(ctx, dialogs, static_cast<const StepDef&>(step));
                   });
    }

    using Maker = std::unique_ptr<ITutorialStepProcessor> (*)(const TutorialContext&, HardTutorialDialogController&,
                                                              const Definitions::TutorialStepBaseDef&);

private:
    static bool Add(std::type_index kind, Maker maker);
};

namespace HardTutorialHelper {

bool CheckCondition(const TutorialContext& ctx, const Definitions::ITutorialConditionDef* conditionDef);

} // namespace HardTutorialHelper

} // namespace Game::HardTutorials
