#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zor::game {

// A program that a test program keeps running beside it and talks to over pipes: its standard
// input and output are this object's, its standard error is the test program's. Writing to a
// program that has ended does not end the test program: write() returns false.
class ChildProcess
{
public:
    // Starts `words` (the program first) in `folder`, with the test program's environment;
    // throws Error when it cannot.
    ChildProcess(const std::vector<std::string> &words, const std::filesystem::path &folder);
    // Closes the program's input, which ends the programs these tests keep, and waits for it.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool write(const std::string &bytes);
    // A line of the program's output without its end; false at the end of the output.
    bool readLine(std::string &line);
    // Exactly `count` bytes; false when the output ends before.
    bool read(size_t count, std::string &bytes);

private:
    bool fill();

    int m_pid = 0;
    int m_input = -1;
    int m_output = -1;
    std::string m_buffer;
};

} // namespace zor::game
