/*
 * Hands arbitrary bytes to the readers of local files and content, and goes on to use what they
 * accept. The exceptions caught are the permitted ways to refuse an input; others pass through to
 * the fuzzer. Two of the readers also check a result: a profile must survive saving and loading,
 * and stashed events must form valid JSON.
 */
#include "brevanto/events/event_local_storage.h"
#include "core/localization/composite_format.h"
#include "core/localization/csv_helper.h"
#include "core/serialization/serializer.h"
#include "definitions/definitions_loader.h"
#include "engine/assets/data_node.h"
#include "engine/base/files.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "fuzz/readers.h"
#include "profile/game_data.h"

namespace Fuzz {

using Engine::ContentException;

void ReadProfile(const std::string& bytes) {
    using Game::FeaturesData::GameData;
    const Core::SharedSerializer serializer;
    std::unique_ptr<GameData> profile;
    try {
        profile = serializer.DeserializeString<GameData>(bytes);
    } catch (const ContentException&) {
        return;
    }
    if (profile) {
        // Compares two saved forms and not the input, which may be accepted without being in the
        // form that saving gives. The second load is outside the try block, so refusing our own
        // output counts as a finding.
        const std::string saved = serializer.SerializeString(*profile);
        if (serializer.SerializeString(*serializer.DeserializeString<GameData>(saved)) != saved) {
            throw std::logic_error("The profile changes when it is saved and loaded");
        }
    }
}

void ReadDefinitions(const std::string& bytes) try {
    Definitions::DefinitionsLoader().LoadFromText(bytes);
} catch (const ContentException&) {
}

void ReadCsv(const std::string& bytes) try {
    // One argument of each kind, for format text taken from the last cell of a row. The result is
    // dropped, as just the formatting is on trial. A refusal ends the whole input, including later
    // rows.
    const Core::FormatArgument arguments[] = {std::int64_t{-1234567}, 2.5, std::string("text")};
    for (const Core::CSVRow& row : Core::CSVHelper::ReadCSV(bytes)) {
        Core::FormatComposite(row.Elements.back(), arguments);
    }
} catch (const Engine::Exception&) {
}

void ReadTemplate(const std::string& bytes) try {
    Engine::Template::FromData("Fuzzed", Engine::DataNode::Parse(bytes, "input"))->Build();
} catch (const Engine::Exception&) {
}

// Catches nothing: the stash has to cope with any file content by itself.
void ReadStash(const std::string& bytes) {
    // One stash serves all inputs, and its file is overwritten before each load.
    static const Brevanto::EventLocalStorage stash;
    Engine::Files::WriteAtomically(stash.Path(), bytes);
    const Brevanto::EventList events = stash.LoadFromFile();
    for (const auto& event : events) {
        // Fills in and reads the events that survived loading, which must work however damaged the
        // file was.
        event->CollectAttemptNumber().SetSessionIdIfNull("session").SetBrevantoIdIfNull("device").CollectSentAt();
        event->Get("event_uuid").Text();
    }
    Engine::DataNode::Parse(ToJson(events), "the batch");
}

} // namespace Fuzz
