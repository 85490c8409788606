# The Debian packages the build, the tests and the programs need; sourced by
# setup.sh and run-kelpo.sh.
KELPO_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev libqt6opengl6-dev libxkbcommon-dev libgl-dev qt6-charts-dev qt6-svg-dev libqt6svg6-dev qt6-qpa-plugins
  qt6-translations-l10n
  libzip-dev libqpdf-dev zlib1g-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk fontconfig
  locales xvfb xauth poppler-utils
  libreoffice-writer-nogui
  librsvg2-bin desktop-file-utils shared-mime-info libxml2-utils libglib2.0-bin inotify-tools
)
# Only for scripts/fuzz.sh (setup.sh fuzz): clang with its libFuzzer and sanitizers.
KELPO_FUZZ_PACKAGES=(clang libclang-rt-dev)

# Prints the packages of KELPO_PACKAGES (and of KELPO_FUZZ_PACKAGES when the argument is
# "fuzz") that are not installed, one a line. A name
# that an installed package provides (libqt6svg6-dev) counts as installed.
kelpo_missing_packages() {
  local -A have=()
  local name p
  while read -r name; do have[$name]=1; done < <(
    dpkg-query -W -f='${db:Status-Status} ${Package}, ${Provides}\n' 2>/dev/null |
      awk '$1 == "installed" {
             sub(/^installed /, "")
             n = split($0, item, /, */)
             for (i = 1; i <= n; i++) { split(item[i], word, " "); if (word[1] != "") print word[1] }
           }')
  local wanted=("${KELPO_PACKAGES[@]}")
  if [ "${1:-}" = fuzz ]; then wanted+=("${KELPO_FUZZ_PACKAGES[@]}"); fi
  for p in "${wanted[@]}"; do
    [ -n "${have[$p]:-}" ] || echo "$p"
  done
}
