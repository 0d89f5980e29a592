// The shipped module asks the update host of the build.
#include "lh_version.h"
#include "updater/NetModule.h"

namespace lh {

std::wstring GetUpdateInfoURL() { return std::wstring(L"http://") + LH_UPDATE_HOST_W + UpdateInfoPath; }

std::string GetUpdateSignerSha256() { return LH_UPDATE_SIGNER_SHA256; }

}  // namespace lh
