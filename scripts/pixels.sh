#!/usr/bin/env bash
# The pixel check: the window in many states, drawn by this tree and by a
# reference commit, compared exactly. For each state three pictures are made:
#   reference: the reference commit's window painted whole, each picture box that
#              is seen painted in one piece (a picture scaled in pieces, along the
#              edges of what covers it, can take a neighbouring source column);
#   whole:     this tree's window painted whole, which must equal the reference;
#   screen:    what this tree leaves on the screen when each step is painted as it
#              comes (offscreen platform), which must equal its own whole repaint.
# Both trees are rendered by this tree's tests/snapshot.cpp.
#   scripts/pixels.sh [COMMIT]   the reference (default: the last commit before the
#                                start-up work changed how pictures are drawn)
# Pictures and any differences (red) are left in build-pixels/out.
set -euo pipefail
cd "$(dirname "$0")/.."
reference=${1:-e1cca7b}
bash scripts/deps.sh test

here=build-pixels
there=$here/reference
cmake -S . -B "$here/tree" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/tree" --parallel "$(nproc)" --target snapshot >/dev/null
rm -rf "$there/src"
mkdir -p "$there"
git archive --format=tar --prefix=src/ "$reference" | tar -x -C "$there"
cp tests/snapshot.cpp "$there/src/tests/snapshot.cpp"
cmake -S "$there/src" -B "$there/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$there/build" --parallel "$(nproc)" --target snapshot >/dev/null

export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
out=$here/out
rm -rf "$out"
mkdir -p "$out"
new=$here/tree/tests/snapshot
old=$there/build/tests/snapshot

# One state a line: the steps from the start, as snapshot takes them.
states=(
    ""
    "Option1"
    "Option2"
    "Option1 Option3 Command4"
    "Option1 Option5 Command4"
    "Option1 Option6 Command4"
    "Option2 Command4"
    "Option5 Command4"
    "Command6"
    "Command6 Command3"
    "Command3"
    "Command6 Option1 Option5 Command4"
    "Option1 Option5 Command4 Option2"
    "Option2 Command4 Option1"
    "Option1 Option6 Command4 Option2 Option1"
    "Option2 Option1"
    "Option1 Option5 Combo1=F Text1=0.5 Text4=0.75 Command1"
    "Option1 Option3 Combo1=D Text2=3 Text4=1 Command5 Command1"
    "Option2 Combo1=F Text1=abc Command1 Command4 Command6 Command2"
)

failed=0
for i in "${!states[@]}"; do
    name=$(printf 'state%02d' "$i")
    read -r -a steps <<<"${states[$i]}"
    "$old" --reference "$out/$name-reference.png" "${steps[@]}"
    "$new" "$out/$name-whole.png" "${steps[@]}"
    "$new" --screen "$out/$name-screen.png" "${steps[@]}"
    result=same
    "$new" --compare "$out/$name-reference.png" "$out/$name-whole.png" "$out/$name-whole-diff.png" || result=DIFFERENT
    "$new" --compare "$out/$name-whole.png" "$out/$name-screen.png" "$out/$name-screen-diff.png" || result=DIFFERENT
    [ "$result" = same ] || failed=1
    # Not a failure: where the reference commit itself painted a picture in pieces.
    "$old" "$out/$name-reference-pieces.png" "${steps[@]}"
    note=
    if seams=$("$new" --compare "$out/$name-reference.png" "$out/$name-reference-pieces.png"); then :; else
        note="  (painted in pieces, the reference commit shows ${seams##*: })"
    fi
    printf '%-9s %-10s %s%s\n' "$name" "$result" "${states[$i]:-(start)}" "$note"
done
if [ "$failed" -ne 0 ]; then
    echo "pixel check: differences, marked red in $out/*-diff.png"
    exit 1
fi
echo "pixel check: ${#states[@]} states, every pixel the same"
