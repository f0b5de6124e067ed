// One Flash store the walk and the deletion use: where it is, at which folder depth its site
// folders stand, and how it is named to the user.
#pragma once

#include <string>
#include <utility>

struct TFlashStore {
    TFlashStore(std::string root, int domainLevel, std::string name = {}, bool keepsRoot = false,
                std::string domain = {})
        : Root(std::move(root)),
          DomainLevel(domainLevel),
          Name(std::move(name)),
          KeepsRoot(keepsRoot),
          Domain(std::move(domain)) {}

    std::string Root;
    // The depth of the site folders below the root: 0 when they stand directly in it.
    int DomainLevel = 0;
    // The short name shown beside a domain ("Flash Player", ...).
    std::string Name;
    // The root belongs to another program, which expects to find it: it is never removed.
    bool KeepsRoot = false;
    // For a store without site folders whose whole contents are one row: the domain every
    // record carries ("Flash Player caches"); empty for the stores of sites.
    std::string Domain;
};
