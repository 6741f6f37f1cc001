#!/usr/bin/env bash
# Fails when a source file includes a header across an arrow that arrows.txt does not
# allow (one line for each), or when a folder with sources is not on that map at all.
#   tests/layers/checkincludes.sh [SOURCE_DIR [ARROWS_FILE]]
set -euo pipefail
# "*" in the map is a word, never a file name.
set -o noglob
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${1:-$here/../..}
arrows_file=${2:-$here/arrows.txt}
cd "$root"

declare -A direct=() allowed=()
while IFS= read -r line; do
    line=${line%%#*}
    [[ $line =~ ^[[:space:]]*$ ]] && continue
    if [[ ! $line =~ ^[[:space:]]*([^:[:space:]]+)[[:space:]]*:(.*)$ ]]; then
        echo "$arrows_file: not 'folder: folders...': $line" >&2
        exit 2
    fi
    read -ra targets <<<"${BASH_REMATCH[2]}"
    direct[${BASH_REMATCH[1]}]=${targets[*]}
done <"$arrows_file"

for folder in "${!direct[@]}"; do
    for target in ${direct[$folder]}; do
        if [ "$target" != "*" ] && [ -z "${direct[$target]+set}" ]; then
            echo "$arrows_file: $folder names $target, which has no line of its own" >&2
            exit 2
        fi
    done
done

# What each folder may include: its own files and everything its arrows lead to.
for folder in "${!direct[@]}"; do
    reach=" $folder "
    todo=${direct[$folder]}
    while read -r target todo <<<"$todo" && [ -n "$target" ]; do
        [[ $reach == *" $target "* ]] && continue
        reach+="$target "
        [ "$target" = "*" ] || todo+=" ${direct[$target]}"
    done
    allowed[$folder]=$reach
done

# The folder of the map a path lies in: the longest one that holds it.
folder_of() {
    local path=$1 best="" folder
    for folder in "${!direct[@]}"; do
        if [[ $path == "$folder"/* ]] && [ ${#folder} -gt ${#best} ]; then
            best=$folder
        fi
    done
    echo "$best"
}

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# Every folder that builds something is on the map, and so is every source in it.
sources=()
while IFS= read -r -d '' dir; do
    dir=${dir#./}
    [ -f "$dir/CMakeLists.txt" ] || continue
    while IFS= read -r -d '' file; do
        file=${file#./}
        if [ -z "$(folder_of "$file")" ]; then
            fail "$file: its folder is not in $arrows_file"
        else
            sources+=("$file")
        fi
    done < <(find "$dir" \( -name '*.cpp' -o -name '*.h' \) -print0)
done < <(find . -mindepth 1 -maxdepth 1 -type d -print0)

for file in "${sources[@]}"; do
    from=$(folder_of "$file")
    [[ ${allowed[$from]} == *" * "* ]] && continue
    while IFS= read -r hit; do
        number=${hit%%:*}
        header=${hit#*:}
        header=${header#*\"}
        header=${header%%\"*}
        # A header of the file's own folder (or a generated one) is named without one.
        [[ $header == */* ]] || continue
        if [[ $header == ../* || $header == */../* ]]; then
            fail "$file:$number: includes \"$header\" by a relative path"
            continue
        fi
        to=$(folder_of "$header")
        if [ -z "$to" ]; then
            fail "$file:$number: includes \"$header\", which is in no folder of the map"
        elif [[ ${allowed[$from]} != *" $to "* ]]; then
            fail "$file:$number: includes \"$header\": $from may not use $to (allowed: ${direct[$from]:-nothing})"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done

if [ "$failures" -gt 0 ]; then
    echo "$failures fault(s) against the map of $arrows_file" >&2
    exit 1
fi
echo "${#sources[@]} sources, every include along an allowed arrow"
