#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace lumora {

/// The scripts' legacy downloader: it keeps the whole body in memory and gives up after 15 s without
/// progress.
class WwwDownLoadManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WwwDownLoadManager>& type);

    /// The component on the scene object "MainScritp", added when missing. None without that object.
    static engine::Ref<WwwDownLoadManager> Instance();

    /// `appendSizeNotify` gets the progress from 0 to 1 when it changes. `finishCb` gets the error text,
    /// which is empty exactly when the file has been replaced.
    void DownloadFile(const std::string& strFileName, const std::string& fileDownloadUrl,
                      std::function<void(float)> appendSizeNotify, std::function<void(std::string)> finishCb);
};

}  // namespace lumora
