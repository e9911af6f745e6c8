#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOkay.h"

class Kartifact;

// The found dialog of an artifact: the find and the artifact's name. Its picture and powers come
// with the artifacts.
class DlgUnlockArtifact : public DlgOkay {
public:
    static std::shared_ptr<DlgOkay> show(const Kartifact& kartifact, const std::string& stname);
    DlgUnlockArtifact(const Kartifact& kartifact, const std::string& stname);

    const Kartifact& kartifact() const { return *_kartifact; }
    std::string typeName() const override { return "DlgUnlockArtifact"; }

private:
    const Kartifact* _kartifact;
};
