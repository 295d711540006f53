#pragma once

#include "userdata/StoredPart.h"

// What the account screens share.
namespace CloudSave {

// The one answer to every failed sign-in, download, upload or deletion.
void ShowFailure();

// Replaces the device's save and reloads the lobby, which destroys every popup. A damaged download changes nothing.
void Apply(UserDataTexts download);

}  // namespace CloudSave
