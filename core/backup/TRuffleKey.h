// Where Ruffle looks for a save that Flash Player kept. Ruffle names a shared object by its
// key, "<host>/<path of the SWF>/<name>", and keeps it in "<its folder>/<key>.sol"; Flash
// Player keeps the same file as "#SharedObjects/<random>/<host>/<path…>/<swf>/<name>.sol".
// The key is Flash Player's path without its random folder, the host lower-cased (the saves
// of SWFs played from disk, "#localWithNet" or "localhost", under "localhost", a leading
// drive "C:" left out as Ruffle leaves it out), each folder of the path percent-encoded as
// a URL path is. A save whose key Ruffle would refuse to read has none.
#pragma once

#include <string>
#include <vector>

class TRuffleKey {
public:
    // The key's components (host, the path's folders, the name without ".sol") of the save
    // whose components below the shared-object store's root are below (the random folder
    // first, the file's name last). False, with why in reason, when Ruffle has no key for it.
    static bool Map(const std::vector<std::string>& below, std::vector<std::string>& key,
                    std::string& reason);
    // One component percent-encoded as the path of a URL: control characters, space, '"',
    // '#', '<', '>', '?', '`', '{', '}', '\' and every byte past ASCII as %XX; a '%' stays
    // as it is, so an encoded %XX is kept.
    static std::string Encoded(const std::string& component);
    // The key as Ruffle spells it, its components joined by '/'.
    static std::string Text(const std::vector<std::string>& key);
};
