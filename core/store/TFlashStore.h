// One Flash store the walk and the deletion use: where it is, at which folder depth its site
// folders stand, and how it is named to the user.
#pragma once

#include <string>
#include <utility>

struct TFlashStore {
    TFlashStore(std::string root, int domainLevel, std::string name = {}, bool keepsRoot = false)
        : Root(std::move(root)),
          DomainLevel(domainLevel),
          Name(std::move(name)),
          KeepsRoot(keepsRoot) {}

    std::string Root;
    // The depth of the site folders below the root: 0 when they stand directly in it.
    int DomainLevel = 0;
    // The short name shown beside a domain ("Flash Player", ...).
    std::string Name;
    // The root belongs to another program, which expects to find it: it is never removed.
    bool KeepsRoot = false;
};
