return {
    tagline = "微风、草地，和一段小小的冒险",
    start = "开始游戏",
    otherLanguage = "English",
    version = "版本 %s",
    signingIn = "正在登录…",
    refused = "登录失败：%s",
    unreachable = "无法连接游戏服务器（%d）",
}
