# fish completion for lorvane-cli: subcommands, their options and, after "ignore remove",
# the domains on the ignore list (asked of the program itself, so they are always current).

function __lorvane_cli_undo_sets
    set -l line (commandline -opc)
    $line[1] undo --list 2>/dev/null | string match -r '^[0-9]{8}T[0-9]{6}Z\S*'
end

function __lorvane_cli_ignored
    set -l line (commandline -opc)
    $line[1] ignore list 2>/dev/null
end

set -l commands scan clean ignore auto schedule stores show backup restore edit copy-to-ruffle undo
set -l ignore_commands list add remove clear

complete -c lorvane-cli -f
complete -c lorvane-cli -s h -l help -d 'Print the help and exit'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version and exit'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a scan -d 'Scan both Flash Player stores and list the domains found'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a clean -d 'Delete the cookies of every domain that is not ignored'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a ignore -d 'Show or edit the list of domains whose cookies are kept'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a auto -d 'Clean as at log-on, when automatic cleaning is on and due'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a schedule -d 'Show automatic cleaning, or switch it on or off'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a stores -d 'List every known Flash store, whether it exists and its file count'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a show -d 'Print what the Flash cookies of a domain (or one .sol file) hold'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a backup -d 'Write the Flash cookies of domains into one zip file'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a restore -d 'Put the cookies of a backup zip back into the stores'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a copy-to-ruffle -d 'Copy the saves of domains to where Ruffle desktop finds them'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a undo -d 'Put back what a clean deleted (the newest undo set, or SET)'
complete -c lorvane-cli -n "__fish_seen_subcommand_from undo" -a '(__lorvane_cli_undo_sets)' -d 'Undo set'
complete -c lorvane-cli -n "__fish_seen_subcommand_from undo" -l list -d 'List the undo sets'
complete -c lorvane-cli -n "__fish_seen_subcommand_from undo" -l dry-run -d 'Check the set and show where each file would go'
complete -c lorvane-cli -n "__fish_seen_subcommand_from undo" -l overwrite -d 'Replace a file saved again since the clean'
complete -c lorvane-cli -n "__fish_seen_subcommand_from clean auto" -l no-undo -d 'Delete for good this once: keep nothing for undo'
complete -c lorvane-cli -n "__fish_seen_subcommand_from backup" -l to -r -F -d 'The zip file to write'
complete -c lorvane-cli -n "__fish_seen_subcommand_from copy-to-ruffle" -l dry-run -d 'Show where each save would go; write nothing'
complete -c lorvane-cli -n "__fish_seen_subcommand_from copy-to-ruffle" -l replace -d 'Replace saves Ruffle already has'
complete -c lorvane-cli -n "__fish_seen_subcommand_from copy-to-ruffle" -l ruffle-folder -x -a '(__fish_complete_directories)' -d 'Ruffle\'s save folder instead of the ones found'
complete -c lorvane-cli -n "__fish_seen_subcommand_from restore" -F -d 'Backup zip'
complete -c lorvane-cli -n "__fish_seen_subcommand_from restore" -l dry-run -d 'Check the archive and show where each file would go'
complete -c lorvane-cli -n "__fish_seen_subcommand_from restore" -l overwrite -d 'Replace existing files not newer than the backup\'s'
complete -c lorvane-cli -n "__fish_seen_subcommand_from restore" -l overwrite-newer -d 'Replace existing files even when newer'
complete -c lorvane-cli -n "__fish_seen_subcommand_from scan clean show" -l json -d 'Print JSON'
complete -c lorvane-cli -n "__fish_seen_subcommand_from show" -l file -r -F -d 'One .sol file instead of a domain\'s'
complete -c lorvane-cli -n "__fish_seen_subcommand_from scan clean auto show backup copy-to-ruffle" -l stores -x -a 'default all' -d 'Flash Player\'s stores, or all Flash players\' and browsers\''
complete -c lorvane-cli -n "__fish_seen_subcommand_from scan" -l records -d 'With --json: add every record found'
complete -c lorvane-cli -n "__fish_seen_subcommand_from ignore; and not __fish_seen_subcommand_from $ignore_commands" -a list -d 'Print the ignored domains'
complete -c lorvane-cli -n "__fish_seen_subcommand_from ignore; and not __fish_seen_subcommand_from $ignore_commands" -a add -d 'Add domains to the ignore list'
complete -c lorvane-cli -n "__fish_seen_subcommand_from ignore; and not __fish_seen_subcommand_from $ignore_commands" -a remove -d 'Take domains off the ignore list'
complete -c lorvane-cli -n "__fish_seen_subcommand_from ignore; and not __fish_seen_subcommand_from $ignore_commands" -a clear -d 'Empty the ignore list'
complete -c lorvane-cli -n "__fish_seen_subcommand_from ignore; and __fish_seen_subcommand_from remove" -a '(__lorvane_cli_ignored)' -d 'Ignored domain'
complete -c lorvane-cli -n "__fish_seen_subcommand_from schedule; and not __fish_seen_subcommand_from on off" -a on -d 'Clean at log-on when the interval has passed'
complete -c lorvane-cli -n "__fish_seen_subcommand_from schedule; and not __fish_seen_subcommand_from on off" -a off -d 'No clean at log-on'
complete -c lorvane-cli -n "__fish_seen_subcommand_from schedule; and __fish_seen_subcommand_from on; and not __fish_seen_subcommand_from daily weekly monthly" -a 'daily weekly monthly' -d 'Interval'
complete -c lorvane-cli -n "not __fish_seen_subcommand_from $commands" -a edit -d 'Change one value of a .sol file (a save), keeping the original'
complete -c lorvane-cli -n "__fish_seen_subcommand_from edit" -F -d 'Save file (.sol)'
complete -c lorvane-cli -n "__fish_seen_subcommand_from edit" -l dry-run -d 'Check the change and show it; write nothing'
