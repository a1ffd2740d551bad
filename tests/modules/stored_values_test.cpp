/*
 * Checks values that are read from a configuration resource or kept in recorders, and how they
 * convert between types. Fill and ExpectFilled form a pair that writes and verifies the same set
 * of kinds, so the stored and the in-memory document are held to the same rules. Saving is
 * explicit, and each save of a document raises its version.
 */
#include <gtest/gtest.h>

#include "engine/io/prefs.h"
#include "modules/config/configuration.h"
#include "modules/recorder/document_json_serializer.h"
#include "modules/recorder/memory_recorder.h"
#include "modules/recorder/player_prefs_recorder.h"
#include "support/frames.h"

namespace {

using VantorModule::ConfigurationSystem::Configuration;
using namespace std::string_literals;
using Numbers = std::vector<int>;

TEST(Configuration, ConvertsValuesToTheTypeAskedFor) {
    test::PutResource(Configuration::FileName,
                      R"({"three": 3, "half": 2.5, "list": [], "word": "abc", "yes": "TRUE", "huge": 1e12})");
    EXPECT_EQ(Configuration::Get("three", ""s), "3");
    EXPECT_TRUE(Configuration::Get("three", false) && Configuration::Get("yes", false));
    // Fractions are cut off, while a value that cannot be converted by kind, like the list below,
    // gives the default.
    EXPECT_EQ(Configuration::Get("half", 0), 2);
    EXPECT_EQ(Configuration::Get("list", 7), 7);
    EXPECT_EQ(Configuration::Get("missing", -1.f), -1);
    EXPECT_EQ(Configuration::Get("half", 9.0), 9) << "doubles are not supported";
    // Text that is not a number throws instead of falling back on the default, and so does 1e12,
    // which is too large for an int.
    EXPECT_THROW(Configuration::Get("word", 0), std::invalid_argument);
    EXPECT_THROW(Configuration::Get("huge", 0), std::out_of_range);
}

// Writes through the pointer only when the read completes, so the target must outlive the routine.
Routine ReadInto(int* value) { *value = co_await Configuration::GetAsync("a", 0); }

TEST(Configuration, ABadFileFailsTheReadAndIsTriedAgain) {
    test::PutResource(Configuration::FileName, "[1]");
    // The root has to be an object. The failure is not remembered, so the next read loads the
    // corrected file.
    EXPECT_ANY_THROW(Configuration::Get("a", 0));
    test::PutResource(Configuration::FileName, R"({"a": 4})");
    int value = 0;
    StartRoutine(Owner::App(), ReadInto(&value));
    test::RunFrames(2);
    EXPECT_EQ(value, 4);
}

void Fill(IRecorder& recorder) {
    recorder.Set("flag", true);
    recorder.Set("real", 1.5f);
    // Digits kept as text show whether the recorder preserves the kind that was set instead of
    // guessing it from the content.
    recorder.Set("text", "12");
    recorder.Set("date", DateTime(2024, 3, 5));
    recorder.Set("list", Numbers{1, 2});
}

void ExpectFilled(const IRecorder& recorder) {
    EXPECT_TRUE(recorder.Get("flag", false));
    EXPECT_EQ(recorder.Get("real", 0.f), 1.5f);
    EXPECT_EQ(recorder.Get("text", ""s), "12");
    EXPECT_EQ(recorder.Get("date", DateTime()), DateTime(2024, 3, 5));
    EXPECT_EQ(recorder.Find<Numbers>("list"), (Numbers{1, 2}));
    // Asking for the wrong kind finds nothing and does not throw.
    EXPECT_EQ(recorder.Find<Numbers>("date"), std::nullopt);
    EXPECT_EQ(recorder.Get("missing", 7), 7);
}

TEST(Recorder, AStoredDocumentKeepsEachKindAndOnlyDeletesItsOwn) {
    PlayerPrefsDocument document("P");
    Fill(document);
    ExpectFilled(document);
    EXPECT_EQ(DocumentJsonSerializer::Serialize(document),
              R"({"flag":1,"real":1.5,"text":"12","date":"2024-03-05 00:00:00","list":[1,2]})");

    document.SaveAll();
    document.SaveAll();
    PlayerPrefsDocument reopened("P");
    EXPECT_EQ(reopened.Version(), 2);
    // The five values from Fill are joined by two entries that the document itself adds.
    EXPECT_EQ(reopened.GetKeys().size(), 7u);
    Prefs::SetInt("other", 1);
    reopened.DeleteAll();
    // Deleting goes by the document's own keys, so a foreign entry in the same store survives.
    EXPECT_EQ(Prefs::Keys(), std::vector{"other"s});
}

TEST(Recorder, AMemoryDocumentSurvivesJson) {
    MemoryDocument document;
    Fill(document);
    document.SaveAll();
    const auto copy = DocumentJsonSerializer::Deserialize<MemoryDocument>(DocumentJsonSerializer::Serialize(document));
    ExpectFilled(document);
    ExpectFilled(copy.value());
    // The version is carried in the JSON along with the values.
    EXPECT_EQ(copy->Version(), 1);
    // Read as a number, the text "12" is converted.
    EXPECT_EQ(copy->Get("text", 0), 12);
    // A JSON null means no document, whereas an array is an error.
    EXPECT_FALSE(DocumentJsonSerializer::Deserialize<MemoryDocument>("null"));
    EXPECT_ANY_THROW(DocumentJsonSerializer::Deserialize<MemoryDocument>("[]"));
}

TEST(Recorder, ARecordIsStoredOnlyWhenSaved) {
    struct Scores : RecordBase<Numbers> {
        using RecordBase::RecordBase;
        std::string Key() const override { return "scores"; }
    };
    PlayerPrefsRecorder recorder;
    Scores scores(recorder);
    // Record gives access to the data in memory, so the change stays out of the recorder until
    // Save.
    scores.Record().push_back(5);
    EXPECT_FALSE(recorder.HasKey("scores"));
    scores.Save();
    // A second record on the same recorder starts from what was saved.
    EXPECT_EQ(Scores(recorder).Record(), Numbers{5});
}

}  // namespace
