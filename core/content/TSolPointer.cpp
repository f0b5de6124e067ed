/*
 * Converts between JSON Pointer text and the list of names it gives, one per level, and maps those
 * names onto a tree of values by each value's Name and Children. Text undoes Parse for any list of
 * at least one name. Find resolves names to the index taken at each level, and Of turns such
 * indexes back into text through Text.
 */
#include "content/TSolPointer.h"

bool TSolPointer::Parse(std::string_view text, std::vector<std::string>& names,
                        std::string& reason) {
    names.clear();
    if (text.empty()) {
        reason = "the empty pointer names the whole file, not one value";
        return false;
    }
    if (text[0] != '/') {
        reason = "a pointer begins with \"/\"";
        return false;
    }
    std::string name;
    // i runs one past the end so the last name is pushed too: "/a/" gives "a" and "", and "/"
    // gives one empty name.
    for (size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '/') {
            names.push_back(std::move(name));
            name.clear();
        } else if (text[i] == '~') {
            if (i + 1 == text.size() || (text[i + 1] != '0' && text[i + 1] != '1')) {
                reason = "\"~\" is followed by 0 or 1 in a pointer (~0 for \"~\", ~1 for \"/\")";
                return false;
            }
            // The ++i consumes the digit so it is not read again as text: "/a~1b" gives the single
            // name "a/b".
            name += text[++i] == '0' ? '~' : '/';
        } else {
            name += text[i];
        }
    }
    return true;
}

std::string TSolPointer::Text(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += '/';
        for (const char c : name) {
            // Each character is escaped on its own, so a name holding "~1" becomes "~01", and
            // Parse gives it back unchanged.
            if (c == '~')
                text += "~0";
            else if (c == '/')
                text += "~1";
            else
                text += c;
        }
    }
    return text;
}

bool TSolPointer::Find(const std::vector<TSolValue>& values, const std::vector<std::string>& names,
                       std::vector<size_t>& where, bool& ambiguous, std::string& reason) {
    where.clear();
    ambiguous = false;
    const std::vector<TSolValue>* level = &values;
    for (size_t depth = 0; depth < names.size(); ++depth) {
        size_t found = level->size();
        // The whole level is scanned rather than stopping at the first match, so a second value of
        // the same name is seen and reported as ambiguous.
        for (size_t i = 0; i < level->size(); ++i) {
            if ((*level)[i].Name != names[depth]) continue;
            if (found != level->size()) ambiguous = true;
            found = i;
        }
        if (found == level->size() || ambiguous) {
            // reason is the pointer up to and including the failing name: names a, b, c failing at
            // b give "/a/b".
            reason = Text({names.begin(), names.begin() + static_cast<long>(depth) + 1});
            return false;
        }
        where.push_back(found);
        level = &(*level)[found].Children;
    }
    return true;
}

std::string TSolPointer::Of(const std::vector<TSolValue>& values,
                            const std::vector<size_t>& where) {
    std::vector<std::string> names;
    const std::vector<TSolValue>* level = &values;
    for (const size_t index : where) {
        // An index past its level ends the walk, giving the pointer of the prefix that was valid.
        if (index >= level->size()) break;
        names.push_back((*level)[index].Name);
        level = &(*level)[index].Children;
    }
    return Text(names);
}
