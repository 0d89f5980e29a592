# Sourced by the run command: the folder of the player's own that the run starts the clock from.
# The build's ship folder is made anew whenever a shipped file changes, so the files a player puts
# beside the clock (colour files, ballista.ini) cannot live there.
#   lh_update_clock_folder SHIP DIR   brings DIR's shipped files up to date with SHIP's, each
#                                     replaced whole (also one the player edited), and leaves
#                                     every other file in DIR alone
lh_update_clock_folder() {
    local ship=$1 dir=$2 file name
    mkdir -p "$dir" || return 1
    for file in "$ship"/*; do
        [[ -f $file ]] || continue
        name=${file##*/}
        cmp -s "$file" "$dir/$name" && continue
        # Under a new name first, then renamed over the old: a clock that still runs from the
        # folder keeps the file it has open, and no half-copied file is ever there.
        cp -p "$file" "$dir/.$name.new" && mv -f "$dir/.$name.new" "$dir/$name" || return 1
    done
}
