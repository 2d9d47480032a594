#pragma once

#include <string>
#include <string_view>

/// The key-value settings of this device. A change is written before the call returns, unless it is held for `Flush`;
/// should that fail, it is logged and the change is kept, to be written with the next. A value of another kind than the
/// one asked for, or one that the kind cannot hold, reads as absent.
namespace platform::Settings {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int absent = 0);
float GetFloat(std::string_view key, float absent = 0);
std::string GetString(std::string_view key, std::string_view absent = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Changes the value at once but holds the file back for `Flush`, or for the next change that is written: for a value
/// that a gesture moves at every step.
void HoldFloat(std::string_view key, float value);

/// Writes what is held back, or what a failed write left out, if anything. The platform does so as it closes.
void Flush();

/// Reads the data folder's settings.
void Load();

}  // namespace platform::Settings
