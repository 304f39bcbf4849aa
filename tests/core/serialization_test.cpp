#include "core/serialization/record_codec.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

/// Texts in each of the places a record can hold one, with defaults that an empty text must not give way to.
struct Note {
    std::string Text = "unsaid";
    std::optional<std::string> Maybe;
    std::vector<std::string> Lines;
    std::map<std::string, std::string> Labels;
};
BOOST_DESCRIBE_STRUCT(Note, (), (Text, Maybe, Lines, Labels))

} // namespace
} // namespace Core

NERILO_SERIALIZABLE(Core::Note);

namespace Core {
namespace {

using testing::ElementsAre;
using testing::Pair;

const DefaultSerializer Serializer;

TEST(Serializer, AnEmptyTextIsWrittenAndReadsBackEmpty) {
    const std::string text =
        Serializer.SerializeString(Note{.Text = "", .Maybe = "", .Lines = {""}, .Labels = {{"", ""}}});
    EXPECT_EQ(text, R"({
  "Text": "",
  "Maybe": "",
  "Lines": [
    ""
  ],
  "Labels": {
    "": ""
  }
})");
    const auto note = Serializer.DeserializeString<Note>(text);
    EXPECT_EQ(note->Text, "");
    EXPECT_EQ(note->Maybe, "");
    EXPECT_THAT(note->Lines, ElementsAre(""));
    EXPECT_THAT(note->Labels, ElementsAre(Pair("", "")));
}

// Texts written before empty ones were kept lack the member, or may hold null: both keep the default.
TEST(Serializer, AMissingOrNullTextKeepsItsDefaultAndAnEmptyOptionalIsLeftOut) {
    EXPECT_EQ(Serializer.DeserializeString<Note>("{}")->Text, "unsaid");
    const auto note = Serializer.DeserializeString<Note>(R"({"Text": null, "Maybe": null})");
    EXPECT_EQ(note->Text, "unsaid");
    EXPECT_FALSE(note->Maybe);
    EXPECT_THAT(Serializer.SerializeString(Note()), testing::Not(testing::HasSubstr("Maybe")));
}

} // namespace
} // namespace Core
