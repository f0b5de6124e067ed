# bash completion for lorvane-cli: subcommands, their options and, after "ignore remove",
# the domains on the ignore list (asked of the program itself, so they are always current).

_lorvane_cli() {
    local cur prev words cword
    # -s: "--stores=all" is taken apart into the option (prev) and its value (cur).
    _init_completion -s || return

    if [[ $prev == --stores ]]; then
        mapfile -t COMPREPLY < <(compgen -W "default all" -- "$cur")
        return
    fi
    if [[ $prev == --file ]]; then
        _filedir sol
        return
    fi
    if [[ $prev == --to ]]; then
        _filedir zip
        return
    fi
    if [[ $prev == --ruffle-folder ]]; then
        _filedir -d
        return
    fi

    # The subcommand path so far: the words before the cursor that are not options.
    local -a path=()
    local i
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -* ]] || path+=("${words[i]}")
    done

    local offers
    case "${path[0]-}" in
        "")
            offers="scan clean ignore auto schedule stores show backup restore edit copy-to-ruffle undo"
            [[ $cur == -* ]] && offers="--help --version"
            ;;
        scan) offers="--json --records --stores --help" ;;
        clean) offers="--json --stores --no-undo --help" ;;
        auto) offers="--stores --no-undo --help" ;;
        schedule)
            case "${path[1]-}" in
                "") offers="on off" ;;
                on) offers="daily weekly monthly" ;;
                *) offers="" ;;
            esac
            [[ $cur == -* ]] && offers="--help"
            ;;
        stores) offers="--help" ;;
        backup)
            # Domain names are the user's to type.
            [[ $cur == -* ]] || return
            offers="--to --stores --help"
            ;;
        restore)
            if [[ $cur != -* ]]; then
                _filedir zip
                return
            fi
            offers="--dry-run --overwrite --overwrite-newer --help"
            ;;
        edit)
            # The file first; the pointer and the value are the user's to type.
            if [[ $cur != -* ]]; then
                [[ ${#path[@]} -eq 1 ]] && _filedir sol
                return
            fi
            offers="--dry-run --help"
            ;;
        copy-to-ruffle)
            # Domain names are the user's to type.
            [[ $cur == -* ]] || return
            offers="--stores --dry-run --replace --ruffle-folder --help"
            ;;
        undo)
            if [[ $cur != -* ]]; then
                # The sets as the program lists them, newest first.
                mapfile -t COMPREPLY < <(compgen -W "$("${words[0]}" undo --list 2>/dev/null |
                    awk '$1 ~ /^[0-9]{8}T[0-9]{6}Z/ { print $1 }')" -- "$cur")
                return
            fi
            offers="--list --dry-run --overwrite --help"
            ;;
        show)
            # Domain names are the user's to type.
            [[ $cur == -* ]] || return
            offers="--file --json --stores --help"
            ;;
        ignore)
            case "${path[1]-}" in
                "")
                    offers="list add remove clear"
                    [[ $cur == -* ]] && offers="--help"
                    ;;
                remove)
                    if [[ $cur != -* ]]; then
                        # Domain names are offered as they are written in the list, less
                        # those already on the line.
                        local domain
                        local -a listed
                        mapfile -t listed < <("${words[0]}" ignore list 2>/dev/null)
                        COMPREPLY=()
                        for domain in "${listed[@]}"; do
                            [[ $domain == "$cur"* ]] || continue
                            [[ " ${path[*]:2} " == *" $domain "* ]] && continue
                            COMPREPLY+=("$domain")
                        done
                        return
                    fi
                    offers="--help"
                    ;;
                add)
                    # New domain names are the user's to type.
                    [[ $cur == -* ]] || return
                    offers="--help"
                    ;;
                *) offers="--help" ;;
            esac
            ;;
        *) return ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$offers" -- "$cur")
}
complete -F _lorvane_cli lorvane-cli
