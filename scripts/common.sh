# Shared by ./run, ./test and .ci/run: installing what is missing, and building.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    clang-19 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpango1.0-dev nlohmann-json3-dev libpugixml-dev
    libcurl4-openssl-dev libzip-dev libssl-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev
    librsvg2-dev libstb-dev abcmidi fluidsynth fluid-soundfont-gm vorbis-tools libebur128-dev libvorbis-dev
    fonts-quicksand fonts-nanum fonts-noto-cjk fonts-noto-core libgl1 libegl1 libgl1-mesa-dri xdg-utils libnotify-bin
)
test_packages=(clang-format-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool)

fail() {
    echo "Pairfait: $1" >&2
    exit 1
}

install_missing() {
    command -v dpkg-query >/dev/null || fail "this script needs Debian 12. Elsewhere, install the like of: $*"
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed."
}

# build FOLDER "TARGETS" [CMAKE OPTIONS...]
build() {
    local folder=$root/$1 targets=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]]; then
        cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 --log-level=WARNING "$@" ||
            fail "configuring the build failed."
    fi
    cmake --build "$folder" --target $targets || fail "the build failed."
}

# run_tests FOLDER [CTEST OPTIONS...]
run_tests() {
    local folder=$root/$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$folder" -j "$(nproc)" --output-on-failure --no-tests=error "$@" ||
        fail "tests failed."
}
