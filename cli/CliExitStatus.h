// The exit statuses of lorvane-cli, each with what it means; the manual page, --help and
// the Windows README list the same.
#pragma once

enum CliExitStatus {
    ExitSuccess = 0,
    // Some files could not be deleted (not counting ignored ones), or a folder of a store
    // could not be read; copy-to-ruffle: some saves were skipped or refused (each named).
    ExitNotAllDeleted = 1,
    ExitUsage = 2,
    ExitDataFile = 3,   // a data file (or a cookie file to show) could not be read or written
    ExitMalformed = 4,  // a cookie file to show breaks its format; what came before is shown
    ExitLimited =
        5,  // a cookie file to show meets a limit of the reader; what came before is shown
    // show: no cookie file of the domain in the stores scanned; copy-to-ruffle: no save of the
    // domains
    ExitNoSuchDomain = 6,
    // The scan failed, or an unexpected error; nothing more was done (a clean says what it
    // deleted before).
    ExitFailed = 7,
    // backup: the archive could not be written; restore: the archive was refused (nothing
    // written) or the restore stopped (what was restored before is listed); copy-to-ruffle:
    // the copy failed (what was copied before is listed)
    ExitArchive = 8,
    // scan, clean: Ctrl-C stopped the walk; what it did until then is told (128 + SIGINT)
    ExitInterrupted = 130,
};

// Each status with what it means, for --help.
inline constexpr struct {
    CliExitStatus Status;
    const char* Meaning;
} CliExitStatusMeanings[] = {
    {ExitSuccess, "success"},
    {ExitNotAllDeleted, "some files could not be deleted, or a folder could not be read"},
    {ExitUsage, "usage error"},
    {ExitDataFile, "a data file (with show: a cookie file) could not be read or written"},
    {ExitMalformed, "show: a cookie file breaks its format"},
    {ExitLimited, "show: a cookie file meets a limit of the reader"},
    {ExitNoSuchDomain,
     "show, backup: no cookie file of the domain in the stores scanned; copy-to-ruffle: no "
     "save of the domains"},
    {ExitFailed, "the scan failed, or an unexpected error (a clean says what it deleted before)"},
    {ExitArchive,
     "backup, restore: the archive could not be written, was refused or the "
     "restore stopped; copy-to-ruffle: the copy failed; undo: files of the set could not be "
     "verified or put back"},
    {ExitInterrupted, "scan, clean: stopped by Ctrl-C (what was done until then is told)"},
};
