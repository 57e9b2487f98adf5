/*
 * Checks RelationListFixer, which is first told which clips were dropped from which track and then
 * closes up the positions behind them. It answers for single positions or rewrites a whole buffer
 * of UTF-16 XML that lists linked and grouped clips. A buffer that needs no change or cannot be
 * parsed has to stay as it was.
 */
#include "engine/relation_list.h"

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "support/saved_xml.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

// The buffer gets the text's bytes without a terminator.
Bytes BufferOf(TextView text) {
    return ToBytes(ViewOf(text.data(), text.size() * sizeof(char16_t)));
}

RelationListFixer FixerOfTrack3() {
    RelationListFixer fixer;
    // Clip 1 is dropped twice and -2 is no position, so just 1 and 4 may count.
    for (const int position : {1, 4, 1, -2}) {
        fixer.AddDroppedObject(3, position);
    }
    return fixer;
}

TEST(RelationList, PositionsCloseUpBehindDroppedClips) {
    const RelationListFixer fixer = FixerOfTrack3();
    std::vector<std::optional<std::int32_t>> positions;
    for (int position = 0; position <= 5; ++position) {
        positions.push_back(fixer.RemapObjectIndex(3, position));
    }
    // Position 5 has two dropped clips before it and becomes 3; 1 and 4 themselves have no new
    // place.
    EXPECT_THAT(positions, ElementsAre(0, std::nullopt, 1, 2, std::nullopt, 3));
    EXPECT_EQ(fixer.RemapObjectIndex(2, 5), 5);
}

TEST(RelationList, SetsLoseTheirDroppedClipsAndGoWhenOneIsLeft) {
    // The link loses clip 1 of track 3 and goes, as one clip alone links nothing. The group loses
    // clip 4 and the Object without attributes and keeps two.
    Bytes buffer = BufferOf(
        uR"(<RelationList>
        <LinkObjectList><LinkObject><Object a="2" b="1"/><Object a="3" b="1"/></LinkObject></LinkObjectList>
        <GroupObjectList><GroupObject>
            <Object a="3" b="4"/><Object a="3" b="5"/><!-- note --><Object/><Object a="2" b="7"/>
        </GroupObject></GroupObjectList></RelationList>)");
    FixerOfTrack3().FixRelationListBuffer(buffer);

    const Text text = BytesToText(buffer);
    EXPECT_EQ(buffer.size(), text.size() * sizeof(char16_t));
    // The search skips whatever stands before the root element.
    const SavedXml xml(ToUtf8(text.substr(text.find(u"<RelationList"))));
    EXPECT_EQ(xml.Count("LinkObjectList"), 1U);
    EXPECT_EQ(xml.Count("LinkObjectList/LinkObject"), 0U);
    EXPECT_THAT(xml.Values("GroupObjectList/GroupObject/Object/@TrackIndex"), ElementsAre("3", "2"));
    // On track 3 position 5 becomes 3; track 2 lost nothing and keeps 7.
    EXPECT_THAT(xml.Values("GroupObjectList/GroupObject/Object/@ObjectIndex"), ElementsAre("3", "7"));
}

TEST(RelationList, UnaffectedOrBrokenBufferStaysByteForByte) {
    // Position 0 lies before every dropped clip, so even this set of one is left alone, blank
    // included. The other two are cut off and empty.
    for (
        const TextView text : {
            uR"(<RelationList><LinkObjectList><LinkObject> <Object a="3" b="0"/></LinkObject></LinkObjectList></RelationList>)",
            uR"(<RelationList><LinkObjectList><LinkObject><Object a="3" b="1"/>)",
            u"",
        }) {
        Bytes buffer = BufferOf(text);
        FixerOfTrack3().FixRelationListBuffer(buffer);
        EXPECT_EQ(buffer, BufferOf(text));
    }
}

}  // namespace
}  // namespace orvi::test
