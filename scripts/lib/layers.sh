# Includes point down the layer table of docs/architecture.md. Sourced by scripts/test.
#
# An include that points up is sanctioned only when it is one of the narrow headers made for calling up, listed below.

# Lowest first; folders on one line are one layer.
layer_table='
base
automation
engine/core
engine/parser
engine/types
engine/values
engine/exec
builtins interop
host
ide
'

# The upward includes that are meant to be: a folder of narrow headers that anything may include, or one FILE INCLUDED.
sanctioned_includes='
engine/links/
host/dll_main.cpp ide/attach.h
'

# Prints each upward include as "FILE INCLUDED", sorted.
upward_includes() {
    (cd "$root/src" && grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' --include='*.h' --include='*.cpp' --include='*.def' .) |
        awk -v table="$layer_table" -v sanctioned="$sanctioned_includes" '
        BEGIN {
            n = split(table, lines, "\n")
            for (i = 1; i <= n; ++i) {
                m = split(lines[i], folders, " ")
                for (j = 1; j <= m; ++j) rank[folders[j]] = i
            }
            n = split(sanctioned, lines, "\n")
            for (i = 1; i <= n; ++i) if (lines[i] != "") allowed[++allowedCount] = lines[i]
        }
        # The layer of a path: its longest leading folder in the table.
        function layer(path,    best, folder) {
            best = ""
            for (folder in rank)
                if ((path == folder || index(path, folder "/") == 1) && length(folder) > length(best)) best = folder
            return best
        }
        function issanctioned(file, included,    i, parts) {
            for (i = 1; i <= allowedCount; ++i) {
                split(allowed[i], parts, " ")
                if (parts[2] == "" && index(included, parts[1]) == 1) return 1
                if (parts[2] != "" && file == parts[1] && included == parts[2]) return 1
            }
            return 0
        }
        {
            file = substr($0, 3, index($0, ":") - 3)
            included = $0
            sub(/^[^"]*"/, "", included)
            sub(/".*/, "", included)
            from = layer(file)
            to = layer(included)
            if (from == "" || to == "" || rank[to] <= rank[from]) next
            if (!issanctioned(file, included)) print file, included
        }' | LC_ALL=C sort -u
}

# Fails, saying why, when an include points up.
check_layers() {
    local found
    found=$(upward_includes | sed '/^$/d')
    say "Upward includes: $(echo -n "$found" | grep -c '^' || true)"
    [[ -z $found ]] || echo "These includes point up the layer table of docs/architecture.md:"$'\n'"$found"
    [[ -z $found ]]
}
