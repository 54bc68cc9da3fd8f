// A test with a scratch folder of its own, removed afterwards, and the
// helpers to put files into it and read them back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

inline std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScratchDirTest : public testing::Test {
protected:
    explicit ScratchDirTest(const char* prefix) : Prefix(prefix) {}

    void SetUp() override
    {
        Dir = testing::TempDir() + "/" + Prefix + "_" + std::to_string(::getpid());
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    // Writes a file into the scratch folder and returns its path.
    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = Dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string Dir;

private:
    std::string Prefix;
};
