# Shared by run.sh and test.sh: the Debian packages the build needs, installed when missing.
# shellcheck shell=bash

MV_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache mold
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    libcurl4-openssl-dev libzip-dev libpugixml-dev libxlsxwriter-dev libcpp-httplib-dev libssl-dev
    libsqlite3-dev
)

mv_install_packages() {
    local missing=()
    for pkg in "${MV_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

mv_jobs() {
    nproc 2>/dev/null || echo 2
}

# mv_print_slowest_tests BUILD_DIR COUNT: the COUNT longest tests of BUILD_DIR from ctest's
# cost data (seconds a run of each test took, averaged over the runs in that directory).
mv_print_slowest_tests() {
    local costs="$1/Testing/Temporary/CTestCostData.txt"
    [ -f "$costs" ] || return 0
    echo "Slowest tests (seconds):"
    sed '/^---$/,$d' "$costs" | sort -k3,3 -g -r | head -n "$2" |
        awk '{ printf "%8.2f  %s\n", $3, $1 }'
}
