/*
 * Shows update notes as one scrolled-down column of text fields: the server's notes first, if
 * there are some, then the built-in table. Server text passes through stPlain, which walks it one
 * UTF-8 sequence at a time, before it reaches a text field. The column is built in its own sprite,
 * so it can be scaled as a whole before it joins the dialog.
 */
#include "view/dialog/DlgNews.h"

#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "helpers/VersionH.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {

double s() { return AssetScale::scale(); }

struct Note {
    const char* date;
    const char* heading;
    const char* text;
};

// The notes of past updates, newest first.
constexpr Note kNotes[] = {
    {"9/2/2021", "Update 4.6.745", "Welcome-back summary: see what your workers did while you were away."},
    {"2/16/2019", "Christmas Event", "The Christmas event returns every winter with its own workshop and sleighs."},
    {"3/31/2018", "Update 3.1.8", "New artifacts, leaderboard seasons and many fixes."},
};

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead one.
std::size_t lengthOfSequence(unsigned char c) {
    // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF, so both
    // fall through to 0.
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string DlgNews::stPlain(const std::string& st) {
    std::string plain;
    std::size_t cch = 0;
    // The limit counts sequences, not bytes, and i advances in the body by each sequence's length.
    for (std::size_t i = 0; i < st.size() && cch < cchRemoteMax; ++cch) {
        const auto c = static_cast<unsigned char>(st[i]);
        std::size_t n = lengthOfSequence(c);
        // The length is checked before the continuation bytes are read, so a sequence cut off at
        // the end never reads past the string.
        bool fValid = n > 0 && i + n <= st.size();
        for (std::size_t k = 1; fValid && k < n; ++k) fValid = (static_cast<unsigned char>(st[i + k]) & 0xC0) == 0x80;
        if (!fValid) {
            // Only the bad byte is skipped and decoding resumes at the next: C3 28 becomes "?(".
            plain += "?";
            ++i;
            continue;
        }
        // Control characters other than line break and tab vanish but still count towards the
        // limit: "a\r\nb" uses four and yields three characters.
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            if (c == '\n') plain += '\n';
            else if (c == '\t') plain += ' ';
            ++i;
            continue;
        }
        plain.append(st, i, n);
        i += n;
    }
    return plain;
}

std::shared_ptr<DlgNews> DlgNews::show() {
    auto dlg = std::make_shared<DlgNews>();
    dlg->showModal(false);
    return dlg;
}

DlgNews::DlgNews() : Dlg(-1, std::string("News"), true) {
    if (!fBuilt()) return;
    const double dxText = 0.8 * dxPanel();
    auto body = std::make_shared<plat::Sprite>();
    body->setName("newsBody");
    double y = 0;
    // Stacks a field at y and moves y below it; an indent dx also narrows the wrap width, keeping
    // the right edge in place.
    auto add = [&](const std::string& text, double size, const Kfont& font, double dx) {
        if (text.empty()) return;
        auto field = DisplayH::makeTextFieldWrap(text, size / s(), dxText - dx, font);
        field->setPosition(dx, y);
        body->addChild(field);
        y += field->height() + 10 / s();
    };
    const std::string remote = stPlain(VersionH::updateNotes());
    if (!remote.empty()) {
        add("Update " + stPlain(VersionH::versionServer()), 56, Kfont::KoriganBold, 0);
        add(remote, 46, Kfont::Korigan, dx());
        y += 30 / s();
    }
    for (const Note& note : kNotes) {
        add(note.date, 56, Kfont::KoriganBold, 0);
        add(note.heading, 50, Kfont::KoriganBold, 0);
        add(note.text, 44, Kfont::Korigan, dx());
        y += 30 / s();
    }
    // Must follow the last add, since the scaling works on the column's full size.
    DisplayH::scaleToSize(*body, 0.9 * dxPanel(), 0.4 * StageHelper::stageHeight() + 50 / s());
    addDob(body);
    updateHeight();
}
