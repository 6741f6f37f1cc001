# Shared by the scripts: where the project is, installing what is missing, building.
# Source it; it defines functions and TILLOR_ROOT and changes nothing else.

TILLOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian packages that building and running the programs need (all the demo installs).
TILLOR_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-5compat-dev
    qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools libgl-dev libudev-dev
    libxcb1-dev libqt6sql6-sqlite libsystemd-dev
    qtkeychain-qt6-dev qt6-httpserver-dev qt6-websockets-dev
)
# What the tests need besides: the display and tray, the simulated device tree, the
# Windows layers under Wine, the Debian package with its checks, and the metrics' check.
TILLOR_TEST_PACKAGES=(
    xvfb xauth trayer umockdev libumockdev-dev curl
    g++-mingw-w64-x86-64 wine64
    debhelper lintian fakeroot binutils prometheus
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "need root (or sudo) to run: $*" >&2
        return 1
    fi
}

# Installs the packages of TILLOR_PACKAGES (and any given as arguments) that are not
# installed yet; refreshes the package lists first only when a package is not found.
ensure_packages() {
    local wanted=("${TILLOR_PACKAGES[@]}" "$@") missing=() p
    for p in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! as_root apt-get install -y --no-install-recommends "${missing[@]}"; then
        as_root apt-get update
        as_root apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# configure_build DIR BUILD_TYPE [extra cmake options...]
configure_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S "$TILLOR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# TILLOR_JOBS limits the compiler processes (default: one per core).
build_targets() {
    local dir=$1
    shift
    cmake --build "$dir" --parallel "${TILLOR_JOBS:-$(nproc)}" "$@"
}
