#pragma once

#include <map>
#include <string>

#include "pack/Content.h"

// Which files go where. docs/formats.md has the rules in words.

namespace orvane::pack {

/// Every bundle that the client may ask for, by lower-case path, with its entries; the first is its main asset.
std::map<std::string, ContentFiles> PlanBundles(const Content& content);

/// What the client needs before any bundle is open, with all that it refers to.
ContentFiles PlanResources(const Content& content);

}  // namespace orvane::pack
