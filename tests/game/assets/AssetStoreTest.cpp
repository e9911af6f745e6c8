// The store's documents from files: nested no deeper than a save may be, and kept with the text
// they were read from.
#include <gtest/gtest.h>

#include <string>

#include "assets/AssetStore.h"
#include "platform/files/Files.h"
#include "support/TempDir.h"

namespace {

// Opens all the elements before closing them, so nestedXml(2) is <n><n></n></n>, exactly depth
// levels deep.
std::string nestedXml(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<n>";
    for (int i = 0; i < depth; ++i) text += "</n>";
    return text;
}

// nestedJson(2) is [[]], the same shape built of arrays.
std::string nestedJson(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each case writes its text to a file, loads it through a store of its own and then looks at the
// failures and at what the store kept. A fresh store means that failures() holds this case's
// alone.
TEST(AssetStoreTest, ADocumentNestedDeeperThanASaveIsRefusedAndOneWithinKeptAsItsText) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        bool fRefused;
    };
    // A skeleton of the figure format with a deep branch the figure reader itself would skip.
    const std::string skeleton = "<armature>\n\t<bone name=\"root\"/>" + nestedXml(300) + "\n</armature>\n";
    // The limit is tested from both sides: 256 levels are kept and 257 refused. In the skeleton
    // the 300 levels sit inside the armature element, so the document is 301 deep although its
    // main part is shallow.
    const Case cases[] = {
        {"an atlas 100,000 levels deep", "deep_atlas.xml", nestedXml(100'000), true},
        {"a skeleton with a branch 300 levels deep", "deep_skeleton.xml", skeleton, true},
        {"a layout of the deepest kept", "deepest.xml", nestedXml(256), false},
        {"one level more", "deeper.xml", nestedXml(257), true},
        {"a figure's description 100,000 levels deep", "anim.json", nestedJson(100'000), true},
        {"a description of the deepest kept", "deepest.json", nestedJson(256), false},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / c.file;
        ASSERT_TRUE(plat::Files::writeAtomic(file, c.text));
        AssetStore store;
        store.enqueue(file);
        bool fDone = false;
        // fDone is read straight after the call, so loadQueue has to finish before it returns.
        store.loadQueue([&] { fDone = true; });
        ASSERT_TRUE(fDone);
        // The store files a document under its file name without folder or extension:
        // deep_atlas.xml is looked up as deep_atlas.
        const std::string name = file.stem().string();
        const bool fXml = file.extension() == ".xml";
        if (c.fRefused) {
            // ASSERT rather than EXPECT, because the lines below read element 0.
            ASSERT_EQ(store.failures().size(), 1u);
            EXPECT_NE(store.failures()[0].error.find("nested deeper than 256 levels"), std::string::npos)
                << store.failures()[0].error;
            EXPECT_EQ(store.failures()[0].file, file);
            // getXml gives a value to test for truth and getObject a pointer, so both are turned
            // into a bool before they are compared with false.
            EXPECT_EQ(fXml ? static_cast<bool>(store.getXml(name)) : store.getObject(name) != nullptr, false);
            // A refused file leaves no text behind either, so a reader cannot come upon the text
            // of a document that was never kept.
            EXPECT_EQ(store.getXmlText(name), nullptr);
        } else {
            EXPECT_TRUE(store.failures().empty());
            if (fXml) {
                ASSERT_TRUE(store.getXml(name));
                ASSERT_NE(store.getXmlText(name), nullptr);
                EXPECT_EQ(*store.getXmlText(name), c.text) << "the file's own text, not the document written back";
            } else {
                EXPECT_NE(store.getObject(name), nullptr);
            }
        }
    }
}

}  // namespace
