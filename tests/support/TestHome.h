// A temporary home for one test: HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into a
// fresh temporary folder, which is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

class TestHome : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a file (and its folders) below the home with the given contents.
    void WriteFile(const std::string& relative, const std::string& contents) const;
    std::string ReadFile(const std::string& path) const;
    void MakeFolder(const std::string& relative) const;
    bool Exists(const std::string& path) const;

    std::string Home;          // the temporary home folder
    std::string DataFolder;    // ProgramDataFolder
    std::string SharedRoot;    // shared-object store root
    std::string SettingsRoot;  // settings store root

private:
    std::string FSaved[3];
    bool FHad[3] = {};
};
