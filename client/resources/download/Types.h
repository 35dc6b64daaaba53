#pragma once

namespace lumora {

void RegisterDownloadTypes();

}  // namespace lumora
