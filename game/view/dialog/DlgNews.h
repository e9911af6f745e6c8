#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

// "News": the newest release notes of the remote configuration, then the dated notes of past
// updates, newest first. Shown without the modal overlay, so the screen below stays usable; its
// opener keeps a second copy from opening and takes the badge off.
class DlgNews : public Dlg {
public:
    // At most this many characters of the remote notes are shown.
    static constexpr std::size_t cchRemoteMax = 4000;
    // The remote notes as plain text: valid UTF-8, no control characters but line breaks, at
    // most cchRemoteMax characters. Whatever the server sends, the dialog shows it as text.
    static std::string stPlain(const std::string& st);

    static std::shared_ptr<DlgNews> show();
    DlgNews();
    std::string typeName() const override { return "DlgNews"; }
};
