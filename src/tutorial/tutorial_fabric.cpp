/*
 * Finds the maker of a step's processor by the run-time type of its definition. The registration
 * macro fills the table through Add during static initialisation, and GetStepProcessor reads it
 * later. Conditions have no table: a null one gets a checker that agrees, and any other throws.
 */
#include "tutorial/tutorial_fabric.h"

#include "definitions/tutorial_defs.h"

#include <unordered_map>

namespace Game::HardTutorials {
namespace {

class NullTutorialConditionChecker final : public ITutorialConditionChecker {
public:
    bool CheckCondition() const override { return true; }
};

std::unordered_map<std::type_index, TutorialFabric::Maker>& Makers() {
    // Made on first use, since registrations in other source files may run before this file's own
    // statics are set up.
    static std::unordered_map<std::type_index, TutorialFabric::Maker> makers;
    return makers;
}

[[noreturn]] void ThrowUnknownKind(std::string_view parameter) {
    throw Engine::ArgumentException("Have you forgot to regenerate TutorialFabric? ({})", parameter);
}

} // namespace

std::unique_ptr<ITutorialStepProcessor>
TutorialFabric::GetStepProcessor(const TutorialContext& ctx, HardTutorialDialogController& dialogController,
                                 const Definitions::TutorialStepBaseDef* stepDef) {
    // Null is tested first because typeid of a dereferenced null pointer would throw
    // std::bad_typeid instead. The match is on the exact type, so a definition derived from a
    // registered one is unknown.
    if (stepDef == nullptr || !Makers().contains(typeid(*stepDef))) {
        ThrowUnknownKind("stepDef");
    }
    return Makers().at(typeid(*stepDef))(ctx, dialogController, *stepDef);
}

std::unique_ptr<ITutorialConditionChecker>
TutorialFabric::GetConditionChecker(const TutorialContext& /*ctx*/, const Definitions::ITutorialConditionDef* condDef) {
    if (condDef != nullptr) {
        ThrowUnknownKind("condDef");
    }
    return std::make_unique<NullTutorialConditionChecker>();
}

bool TutorialFabric::Add(std::type_index kind, Maker maker) {
    // A second maker for the same kind is dropped and gives false.
    return Makers().emplace(kind, maker).second;
}

bool HardTutorialHelper::CheckCondition(const TutorialContext& ctx,
                                        const Definitions::ITutorialConditionDef* conditionDef) {
    return TutorialFabric::GetConditionChecker(ctx, conditionDef)->CheckCondition();
}

} // namespace Game::HardTutorials
