// What the settings page needs from the operating system to switch automatic cleaning:
// whether changing the log-on entry needs an elevated copy of the program, starting that
// copy with the argument "e", and adding, removing and looking for the log-on entry. The
// default one is the system's; tests put their own in its place.
#pragma once

// The program the log-on entry starts.
enum class TLogonProgram {
    Window,       // the running window program, with "a"
    CommandLine,  // from the running command line: the window program beside it, else itself
};

class TSchedulerPlatform {
public:
    explicit TSchedulerPlatform(TLogonProgram program = TLogonProgram::Window)
        : FProgram(program) {}
    virtual ~TSchedulerPlatform();

    // True when this copy may not change the log-on entry itself. Never on Linux, where
    // the entry is a file of the user's own.
    virtual bool ElevationNeeded() const;
    // Starts an elevated copy of the program with the argument "e" and returns at once;
    // false when the start was refused or failed. Linux has no such start.
    virtual bool StartElevatedCopy();
    // Writes the log-on entry (the program chosen at construction); false on any failure.
    virtual bool AddRunValue();
    // Removes the log-on entry when it exists; false when an existing entry stays.
    virtual bool RemoveRunValue();
    // Whether the log-on entry is there (whichever of the program's forms it starts).
    virtual bool RunValueExists() const;

private:
    TLogonProgram FProgram;
};
