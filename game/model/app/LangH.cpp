/*
 * Loads a language's XML into one shared table of texts and turns keys into finished strings. init
 * picks the file from the language code and loadFile fills the table; lookupString then finds a
 * text, turns its line-break marks into real ones and puts the arguments into its placeholders.
 * Load before looking up: an unknown key yields its own text or, in strict mode, throws.
 */
#include "app/LangH.h"

#include <pugixml.hpp>

#include <utility>
#include <vector>

#include "helpers/NumberText.h"
#include "platform/files/Files.h"

std::map<std::string, std::string, std::less<>> LangH::mpkey_st;
std::string LangH::stFolderApp = [] {
    const std::string beside = plat::Files::defaultAppDir().string();
    return beside.empty() ? std::string(".") : beside;
}();
bool LangH::fStrict = false;
bool LangH::fTestLanguage = false;

namespace {

std::string trim(std::string_view st) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t begin = st.find_first_not_of(blanks);
    // Text made of blanks alone has no first character to keep and becomes empty.
    if (begin == std::string_view::npos) return {};
    std::size_t end = st.find_last_not_of(blanks);
    return std::string(st.substr(begin, end - begin + 1));
}

// All character data of the element: pugixml keeps CDATA and text around comments as separate nodes.
std::string textOf(const pugi::xml_node& node) {
    std::string st;
    // Only the element's direct text is joined; text inside nested elements is left out.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) st += child.value();
    }
    return st;
}

std::string replaceLineBreaks(std::string_view st) {
    std::string out;
    out.reserve(st.size());
    for (std::size_t i = 0; i < st.size(); ++i) {
        // A backslash at the very end has no partner and is kept as it is; the length test also
        // stops the read past the end.
        if (st[i] == '\\' && i + 1 < st.size() && st[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += st[i];
        }
    }
    return out;
}

void appendMasked(std::string& out, std::string_view segment) {
    // Spaces survive so the masked text still breaks into words. Counting is by byte, so a
    // two-byte UTF-8 letter becomes two stars.
    for (char c : segment) out += c == ' ' ? ' ' : '*';
}

}  // namespace

std::string LangH::pathLanguage(std::string_view code) {
    std::string stCodeSt(code);
    return "xml/lang/" + stCodeSt + "/" + stCodeSt + ".xml";
}

bool LangH::init(const std::function<void()>& onLoaded, std::string& error) {
    if (!loadFile(stFolderApp + "/" + pathLanguage(stCode), error)) return false;
    if (onLoaded) onLoaded();
    return true;
}

bool LangH::loadFile(const std::string& path, std::string& error) {
    pugi::xml_document doc;
    // Translator notes stand ahead of the declaration in the shipped files; the default parse
    // skips comments and declarations wherever they are.
    pugi::xml_parse_result result = doc.load_file(path.c_str());
    // A file that cannot be opened is told apart from one that cannot be parsed, because only the
    // latter has an offset worth reporting.
    if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
        error = "The language file " + path + " is missing or cannot be read.";
        return false;
    }
    if (!result) {
        error = "The language file " + path + " is not valid XML: " + result.description() + " at offset " +
                std::to_string(result.offset) + ".";
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "data") {
        error = "The language file " + path + " has no <data> root element.";
        return false;
    }
    // Parse fully before storing, so a broken file never leaves half a table behind.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const pugi::xml_node& st : root.children("st")) {
        // An entry without a val element is stored as empty text, and a lookup then gives an empty
        // string rather than the key.
        entries.emplace_back(st.attribute("key").value(), trim(textOf(st.child("val"))));
    }
    // Entries are laid over the table: a repeated key takes the last text, and keys from an
    // earlier load that this file lacks stay.
    for (auto& [key, text] : entries) mpkey_st[key] = std::move(text);
    return true;
}

std::string LsArg::toSt() const {
    if (auto* st = std::get_if<std::string>(&_value)) return *st;
    if (auto* number = std::get_if<double>(&_value)) return toStNumber(*number);
    if (auto* f = std::get_if<bool>(&_value)) return *f ? "true" : "false";
    return "null";
}

std::string lookupString(LsKey key, std::initializer_list<LsArg> args) {
    // A null key is a request for no text, so it gives an empty string even in strict mode.
    if (key.fNull()) return {};
    // The key itself is the fallback text, and it goes through the same line-break and placeholder
    // steps as a translation.
    std::string_view text = key.st();
    auto it = LangH::mpkey_st.find(key.st());
    if (it != LangH::mpkey_st.end()) {
        text = it->second;
    } else if (LangH::fStrict) {
        throw LangError("No string for that key");
    }

    // Done before the arguments go in, so a backslash and n inside an argument are left as they
    // are.
    const std::string withBreaks = replaceLineBreaks(text);
    std::string out;
    out.reserve(withBreaks.size() + 16);
    std::size_t begin = 0;
    while (begin <= withBreaks.size()) {
        // Either brace ends a segment: "Buy {0} now" splits into "Buy ", "0" and " now". Arguments
        // are added to the output only, so braces inside them are not split again.
        std::size_t end = withBreaks.find_first_of("{}", begin);
        if (end == std::string::npos) end = withBreaks.size();
        std::string_view segment(withBreaks.data() + begin, end - begin);
        // Any lone digit is a placeholder, braces or not: the shipped texts rely on it.
        if (segment.size() == 1 && segment[0] >= '0' && segment[0] <= '9') {
            std::size_t iarg = static_cast<std::size_t>(segment[0] - '0');
            if (iarg >= args.size()) {
                if (LangH::fStrict) throw LangError("Not enough parameters for this string");
                out += "undefined";
            } else {
                const LsArg& arg = args.begin()[iarg];
                if (arg.fNull() && LangH::fStrict) throw LangError("undefine argument");
                out += arg.toSt();
            }
        } else if (LangH::fTestLanguage) {
            // Written twice to make texts longer, as a translation may be: "Play" becomes eight
            // stars. Argument values stay readable.
            appendMasked(out, segment);
            appendMasked(out, segment);
        } else {
            out += segment;
        }
        // Steps over the brace; after the last segment it passes the end of the text, which stops
        // the loop.
        begin = end + 1;
    }
    return out;
}
