# Sourced by the comparison scripts: installs the peer label program from
# Debian when it is missing (it is not a dependency of the project), then
# checks that every tool named is there.
#
#   require_peer_and_tools TOOL...
require_peer_and_tools() {
  if ! command -v glabels-3-batch >/dev/null; then
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends glabels >/dev/null
  fi
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
  done
}
