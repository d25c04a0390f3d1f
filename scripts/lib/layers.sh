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

# Prints each upward include as "FILE INCLUDED", sorted. A sanctioned header brings its own includes with it, so a file
# may include it only where it could include those.
upward_includes() {
    local links
    links=$(cd "$root/src" && grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' engine/links |
        sed -E 's/:[^"]*"([^"]+)".*/ \1/')
    (cd "$root/src" && grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' --include='*.h' --include='*.cpp' --include='*.def' .) |
        awk -v table="$layer_table" -v sanctioned="$sanctioned_includes" -v links="$links" '
        BEGIN {
            n = split(table, lines, "\n")
            for (i = 1; i <= n; ++i) {
                m = split(lines[i], folders, " ")
                for (j = 1; j <= m; ++j) rank[folders[j]] = i
            }
            n = split(sanctioned, lines, "\n")
            for (i = 1; i <= n; ++i) if (lines[i] != "") allowed[++allowedCount] = lines[i]
            # For each sanctioned header, the highest layer that it includes, and which include that is.
            n = split(links, lines, "\n")
            for (i = 1; i <= n; ++i) {
                if (split(lines[i], parts, " ") != 2) continue
                to = layer(parts[2])
                if (to != "" && rank[to] > linkrank[parts[1]]) {
                    linkrank[parts[1]] = rank[to]
                    linkinclude[parts[1]] = parts[2]
                }
            }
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
            if (from != "" && linkrank[included] > rank[from]) print file, included, "(for " linkinclude[included] ")"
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

# The engine's precompiled header holds headers of engine/values for all of the engine, so that a file of a lower layer
# could use them without an include, which the check above cannot see. This compiles each source file of the layers
# below engine/values on its own, without that header and without its folder's other files. Fails, saying why, on any
# that does not compile so.
check_standalone() {
    local folder=$root/build/$1 command
    command=$(grep -o '"command": "[^"]*unity_src_engine_core_cxx[.]cxx"' "$folder/compile_commands.json" | head -n 1 |
        sed -E 's/^"command": "//; s/"$//; s/ -Winvalid-pch//; s/ -Xclang -include(-pch)? -Xclang [^ ]+//g; s/ -o [^ ]+//; s/ -c [^ ]+$//')
    [[ -n $command ]] || {
        echo "No compile command of engine/core in $folder/compile_commands.json"
        return 1
    }
    say "Compiling the layers below engine/values file by file"
    (cd "$root/src" && find engine/core engine/parser engine/types -name '*.cpp' -print0) |
        xargs -0 -P "$(nproc)" -I{} sh -c "$command -fsyntax-only \"$root/src/{}\" 2>&1 || echo \"{} does not compile on its own\"" |
        grep -a 'does not compile on its own\|error:' && return 1
    return 0
}
