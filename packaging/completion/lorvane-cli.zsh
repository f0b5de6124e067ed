#compdef lorvane-cli
# zsh completion for lorvane-cli: subcommands, their options and, after "ignore remove",
# the domains on the ignore list (asked of the program itself, so they are always current).

_lorvane-cli() {
    local curcontext=$curcontext state line
    local program=${words[1]}
    local -a commands
    local stores="Flash Player's stores (default) or all Flash players' and browsers' (all)"
    _arguments -C \
        '(- *)'{-h,--help}'[print the help and exit]' \
        '(- *)--version[print the version and exit]' \
        '1:command:->command' \
        '*::argument:->argument' && return
    case $state in
        command)
            commands=(
                'scan:scan both Flash Player stores and list the domains found'
                'clean:delete the cookies of every domain that is not ignored'
                'ignore:show or edit the list of domains whose cookies are kept'
                'auto:clean as at log-on, when automatic cleaning is on and due'
                'schedule:show automatic cleaning, or switch it on or off'
                'stores:list every known Flash store, whether it exists and its file count'
                'show:print what the Flash cookies of a domain (or one .sol file) hold'
                'backup:write the Flash cookies of domains into one zip file'
                'restore:put the cookies of a backup zip back into the stores'
                'edit:change one value of a .sol file (a save), keeping the original'
                'copy-to-ruffle:copy the saves of domains to where Ruffle desktop finds them'
                'undo:put back what a clean deleted (the newest undo set, or SET)'
            )
            _describe -t commands 'lorvane-cli command' commands
            ;;
        argument)
            case ${words[1]} in
                scan)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '--json[print one JSON object]' \
                        '--records[with --json: add every record found]' \
                        "--stores=[$stores]:stores:(default all)"
                    ;;
                clean)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '--json[print one JSON object]' \
                        '--no-undo[delete for good this once: keep nothing for undo]' \
                        "--stores=[$stores]:stores:(default all)"
                    ;;
                auto)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '--no-undo[delete for good this once: keep nothing for undo]' \
                        "--stores=[$stores]:stores:(default all)"
                    ;;
                undo)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '(1 --dry-run --overwrite)--list[list the undo sets]' \
                        '(--list)--dry-run[check the set and show where each file would go]' \
                        '(--list)--overwrite[replace a file saved again since the clean]' \
                        '(--list)1:undo set:(${(f)"$(_call_program sets $program undo --list 2>/dev/null | awk "/^[0-9]{8}T/ { print \$1 }")"})'
                    ;;
                schedule)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '1:schedule command:((on\:"clean at log-on when the interval has passed" off\:"no clean at log-on"))' \
                        '2:interval:(daily weekly monthly)'
                    ;;
                stores) _arguments '(- *)'{-h,--help}'[print the help and exit]' ;;
                show)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '--json[print JSON]' \
                        "--stores=[$stores]:stores:(default all)" \
                        '(1)--file=[one .sol file instead of a domain'"'"'s]:file:_files -g "*.sol"' \
                        '(--file)1:domain name: '
                    ;;
                backup)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '--to=[the zip file to write]:zip file:_files -g "*.zip"' \
                        "--stores=[$stores]:stores:(default all)" \
                        '*:domain name: '
                    ;;
                restore)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '--dry-run[check the archive and show where each file would go]' \
                        '--overwrite[replace existing files not newer than the backup'"'"'s]' \
                        '--overwrite-newer[replace existing files even when newer]' \
                        '1:backup zip:_files -g "*.zip"'
                    ;;
                edit)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        '--dry-run[check the change and show it; write nothing]' \
                        '1:save file:_files -g "*.sol"' \
                        '2:JSON Pointer of the value: ' \
                        '3:new value: '
                    ;;
                copy-to-ruffle)
                    _arguments '(- *)'{-h,--help}'[print the help and exit]' \
                        "--stores=[$stores]:stores:(default all)" \
                        '--dry-run[show where each save would go; write nothing]' \
                        '--replace[replace saves Ruffle already has]' \
                        '--ruffle-folder=[Ruffle'"'"'s save folder instead of the ones found]:folder:_directories' \
                        '*:domain name: '
                    ;;
                ignore) _lorvane-cli-ignore ;;
            esac
            ;;
    esac
}

_lorvane-cli-ignore() {
    local curcontext=$curcontext state line
    local -a commands domains typed
    _arguments -C \
        '(- *)'{-h,--help}'[print the help and exit]' \
        '1:ignore command:->command' \
        '*::domain:->domain' && return
    case $state in
        command)
            commands=(
                'list:print the ignored domains'
                'add:add domains to the ignore list'
                'remove:take domains off the ignore list'
                'clear:empty the ignore list'
            )
            _describe -t commands 'ignore command' commands
            ;;
        domain)
            if [[ ${words[1]} == remove ]]; then
                domains=(${(f)"$(_call_program domains $program ignore list 2>/dev/null)"})
                typed=(${words[2,CURRENT-1]})
                _wanted domains expl 'ignored domain' compadd -F typed -a domains
            else
                _message 'domain name'
            fi
            ;;
    esac
}

_lorvane-cli "$@"
