---@meta
-- Generated from the type descriptions by `./dev format`. Do not edit.

---@alias class table|string a class, or its name

Engine = {}
Engine.AI = {}
ExtendedImage = {}
GameSocketClient = {}
HttpUtil = {}
UICanvasScaleAdapt = {}

---@enum AdapationType
AdapationType = {
    ModifyColumns = 0,
    ModifyColumnsCenter = 1,
    FixedColumns = 2,
    FixedColumnsCenter = 3,
}

---@class AirDistortionFeature : Engine.RenderStep
---@field settings AirDistortionFeatureSettings?
---@field isFullScreen boolean read-only
---@field blitMat Engine.Material? read-only
AirDistortionFeature = {}

---@class AirDistortionFeatureSettings
---@field AirDistortionMaterial Engine.Material?

---@class AlphaKey
---@field time number
---@field alpha number

---@class AndroidSdkManager : PlatformSdkManager
---@field jsonParams string read-only
AndroidSdkManager = {}

---@class AnimationDriver : Engine.Component
---@field Rebind fun(self: AnimationDriver)

---@class AnimationEvent
---@field time number
---@field functionName string
---@field stringParameter string
---@field floatParameter number
---@field intParameter integer

---@class AnimationHelper : Engine.Component
---@field actionName string
---@field clips Engine.AnimationClip[] read-only
---@field clipNames string[] read-only
---@field play fun(self: AnimationHelper)
---@field stop fun(self: AnimationHelper)
---@field playOneAction fun(self: AnimationHelper, a: AnimationHelperInfo)
---@field sample fun(self: AnimationHelper, a: string, b: number)
---@field addAction fun(self: AnimationHelper, a: AnimationHelperInfo)
---@field removeAction fun(self: AnimationHelper, a: integer)
---@field init fun(self: AnimationHelper)
AnimationHelper = {}

---@class AnimationHelperInfo
---@field index integer
---@field name string
---@field wrapmode Engine.WrapMode
---@field speed number
---@field loopTime number

---@class AnimationHelperMove

---@class AnimatorLayer

---@class AnimatorScaleCtrl : SlowMotion
AnimatorScaleCtrl = {}

---@class AnimatorState

---@enum AntiAliasing
AntiAliasing = {
    None = 1,
    Samples2 = 2,
    Samples4 = 4,
    Samples8 = 8,
}

---@class AssetBundleDownloader
---@field Timeout integer
---@field ReadWriteTimeout integer
---@field BufferSize integer
---@field ThreadPriority integer
---@field ConnectionLimit integer
---@field DownloadSpeedLimit integer
---@field UseMD5Compare boolean
---@field DownloadedSize integer read-only
---@field TotalSize integer read-only
---@field Progress number read-only
---@field isDone boolean read-only
---@field StatusCode integer read-only
---@field ErrorMessage string read-only
---@field MD5 string read-only
---@field New fun(a: string, b: string): AssetBundleDownloader?
---@field StartDownload fun(self: AssetBundleDownloader)
---@field Dispose fun(self: AssetBundleDownloader)
AssetBundleDownloader = {}

---@class AssetBundleManager
---@field BlurCenterShader Engine.Shader? static
---@field ColorAdjustEffectShader Engine.Shader? static
---@field WaterWaveShader Engine.Shader? static
---@field HeightFogPresetShader Engine.Shader? static
---@field HeightFogGlobalShader Engine.Shader? static
---@field ShadowProjectorMaterial Engine.Material? static
---@field Emoji EmojiAtlasTable? static
---@field UseNewAssetBundleManager boolean static
---@field SimulateAssetBundleInEditor boolean static
---@field Initialize fun(a?: string, b?: boolean)
---@field SpriteAtlasCallback fun(a: string, b?: Engine.Asset)
---@field LoadAsset fun(a: string, b: string, c: class): Engine.Object?
---@field GetAssetBundle fun(a: string): Engine.Bundle?
---@field LoadAssetAsync fun(a: string, b: string, c: class, d?: function, e?: function)
---@field LoadAllAssetAsync fun(a: string, b: string, c: class, d?: function, e?: function)
---@field LoadSceneAsync fun(a: string, b: string, c: boolean): Engine.AsyncOperation?
---@field UnloadSceneAsync fun(a: string): Engine.AsyncOperation?
---@field UnloadAssetBundle fun(a: string, b: boolean)
---@field SetDontUnloadList fun(a?: string[])
---@field GetAllDependencies fun(a: string): string[]?
---@field GetAssetFullPath fun(a: string): string, boolean
---@field LoadFileInternal fun(a: string, b: string, c: boolean): Engine.Bundle?
---@field LoadFileAsyncInternal fun(a: string, b: string, c: boolean): BundleRequest?
---@field LoadDatasFromFile fun(a: string, b: string): string?
---@field DescyptLuaBytes fun(a: string): string
---@field LoadRawAsset fun(a: string, b?: class): Engine.Object?
---@field LoadRawAssetAsync fun(a: string, b?: class, c?: function)
---@field LoadLightmap fun(a: string): Engine.Texture[]
AssetBundleManager = {}

---@class AssetBundleRecompress
---@field maxQueue integer
---@field maxRetry integer
---@field isDeleteInputFile boolean
---@field waitRecompressAssetList string[] read-only
---@field maxCount integer read-only
---@field curCount integer read-only
---@field progress integer read-only
---@field curStartingQueueCount integer read-only
---@field curFinishQueue integer read-only
---@field isHaveError boolean read-only
---@field errorMsg string read-only
---@field isDone boolean read-only
---@field _isDone boolean read-only
---@field curWorkerList integer[] read-only
---@field New fun(a?: integer, b?: integer, c?: boolean): AssetBundleRecompress?
---@field StartRecompressAssetBundles fun(self: AssetBundleRecompress, a: string[], b: string, c: string, d: integer)
---@field StartRecompressAssetBundlesByDic fun(self: AssetBundleRecompress, a: table<string, string>, b: string, c: string, d: integer)
---@field SignleRecompressAssetBundle fun(self: AssetBundleRecompress, a: string, b: string, c: Engine.Compression, d: integer, e: Engine.LoadPriority)
---@field CreateRecompressAssetbundle fun(self: AssetBundleRecompress, a: string, b: string, c: Engine.Compression, d: integer, e: Engine.LoadPriority): Recompression?
---@field StopWorkers fun(self: AssetBundleRecompress)
---@field Dispose fun(self: AssetBundleRecompress)
---@field UpdateProgress fun(self: AssetBundleRecompress)
---@field CreateDirectory fun(self: AssetBundleRecompress, a: string)
---@field IsUnRecompressFile fun(a: string): boolean
AssetBundleRecompress = {}

---@class AssetRequest : Engine.AsyncOperation
---@field asset Engine.Object? read-only
---@field allAssets Engine.Object[] read-only

---@class AtlasFile

---@enum BenderType
BenderType = {
    Mesh = 0,
    Trail = 1,
    ParticleSystem = 2,
    Line = 3,
}

---@class BindEffectCollector : Engine.Component
---@field effects BindEffectRoot[]
---@field OneKeyAdd fun(self: BindEffectCollector)
---@field FindRoot fun(self: BindEffectCollector, a: Engine.Transform)
---@field Clear fun(self: BindEffectCollector)
---@field Reset fun(self: BindEffectCollector)
BindEffectCollector = {}

---@enum BindEffectLevel
BindEffectLevel = {
    LOWER = 1,
    MIDDLE = 2,
    HIGH = 3,
}

---@class BindEffectRoot : EffectRoot
---@field EffectLevel BindEffectLevel
BindEffectRoot = {}

---@class BloomSetup
---@field defaultSetup BloomSetup static read-only
---@field enabled boolean
---@field mode Engine.BloomQuality
---@field bloom Engine.Bloom?
---@field Setup fun(self: BloomSetup)
---@field Reset fun(self: BloomSetup)
---@field Configure fun(self: BloomSetup, a: RenderQualityManager)
BloomSetup = {}

---@class BoneArray : Engine.Component
---@field bones Engine.Transform[] read-only
---@field UpdateBone fun(self: BoneArray, a: Engine.SceneObject)
---@field GetBones fun(self: BoneArray)
---@field Release fun(self: BoneArray)
BoneArray = {}

---@class BundleRequest : Engine.AsyncOperation
---@field bundle Engine.Bundle? read-only

---@class ByteArrayHelper
---@field write fun(a: string, b: boolean): string
---@field write fun(a: string, b: integer, c?: integer): string
---@field toBool fun(a: string, b: integer): boolean
---@field toByte fun(a: string, b: integer): integer
---@field toSByte fun(a: string, b: integer): integer
---@field toShort fun(a: string, b: integer): integer
---@field toUShort fun(a: string, b: integer): integer
---@field toInt fun(a: string, b: integer): integer
---@field toUInt fun(a: string, b: integer): integer
---@field toLong fun(a: string, b: integer): integer
---@field toULong fun(a: string, b: integer): integer
---@field ByteToString fun(a: string): string
---@field StringToByte fun(a: string): string
ByteArrayHelper = {}

---@class ByteBuffer
---@field New fun(): ByteBuffer?
---@field New fun(a?: string): ByteBuffer?
---@field New fun(a: ByteBuffer): ByteBuffer
---@field WriteBoolean fun(self: ByteBuffer, a: boolean)
---@field WriteByte fun(self: ByteBuffer, a: integer)
---@field WriteSByte fun(self: ByteBuffer, a: integer)
---@field WriteShort fun(self: ByteBuffer, a: integer)
---@field WriteUShort fun(self: ByteBuffer, a: integer)
---@field WriteInt fun(self: ByteBuffer, a: integer)
---@field WriteUInt fun(self: ByteBuffer, a: integer)
---@field WriteLong fun(self: ByteBuffer, a: integer)
---@field WriteULong fun(self: ByteBuffer, a: integer)
---@field WriteString fun(self: ByteBuffer, a: string)
---@field WriteVoiceString fun(self: ByteBuffer, a: VoiceString)
---@field GetSize fun(self: ByteBuffer): integer
---@field Seek fun(self: ByteBuffer, a: integer, b: SeekOrigin)
---@field GetBuffer fun(self: ByteBuffer): string
---@field ToBytes fun(self: ByteBuffer): string
---@field Close fun(self: ByteBuffer)
---@field ReadBoolean fun(self: ByteBuffer): boolean
---@field ReadByte fun(self: ByteBuffer): integer
---@field ReadSByte fun(self: ByteBuffer): integer
---@field ReadShort fun(self: ByteBuffer): integer
---@field ReadUShort fun(self: ByteBuffer): integer
---@field ReadInt fun(self: ByteBuffer): integer
---@field ReadUInt fun(self: ByteBuffer): integer
---@field ReadLong fun(self: ByteBuffer): integer
---@field ReadULong fun(self: ByteBuffer): integer
---@field ReadString fun(self: ByteBuffer): string
---@field ReadVoiceString fun(self: ByteBuffer): VoiceString
---@field Reset fun(self: ByteBuffer)
---@field GetM_data fun(self: ByteBuffer): string
---@field GetM_dataStr fun(self: ByteBuffer): string
ByteBuffer = {}

---@class ByteCacheStruct
---@field byteCache string read-only

---@class CameraFollow : TargetCamera
---@field DefaultPositionSpeed number static
---@field DefaultFieldofView number static
---@field DefaultXRotation number static
---@field DefaultYRotation number static
---@field DefaultFollowDistance number static
CameraFollow = {}

---@class CameraFollowForScenePerson : OrbitCamera
---@field DefaultXRotation number static
---@field DefaultYRotation number static
---@field DefaultPositionSpeed number static
---@field DefaultFieldofView number static
---@field DefaultFollowDistance number
---@field m_feildOfView number
---@field CameraPivotLocalPositionPre Engine.Vec3
---@field preGameXRotate number
---@field preGameYRotate number
---@field preGameFollowDistance number
---@field preGameFieldOfView number
---@field ResetView2 fun(self: CameraFollowForScenePerson)
---@field SetAlignCameraWithCharacter fun(self: CameraFollowForScenePerson, a: boolean): boolean
CameraFollowForScenePerson = {}

---@class CameraNode : Engine.Component
---@field GetCamera fun(self: CameraNode): Engine.Camera?
CameraNode = {}

---@class CameraSetReplacementShaderFeature : Engine.RenderStep
---@field setting CameraSetReplacementShaderFeatureSettings?
CameraSetReplacementShaderFeature = {}

---@class CameraSetReplacementShaderFeatureSettings

---@class CameraSetup : Engine.Component
---@field instance CameraSetup? static
---@field defaultCamera Engine.Camera?
---@field sceneCamera Engine.Camera?
---@field uiCamera Engine.Camera?
---@field UpdateCameraStack fun(self: CameraSetup)
---@field AddToCameraStack fun(self: CameraSetup, a: CameraNode)
CameraSetup = {}

---@class CameraShake : Engine.Component
---@field time number
---@field deltaX number
---@field deltaY number
---@field deltaZ number
---@field frameSpeed number
---@field isShake boolean
---@field isStart boolean
---@field StartShake fun(self: CameraShake, a: number, b: number, c: number, d: number, e: number)
---@field StopShake fun(self: CameraShake)
---@field OnDestroy fun(self: CameraShake)
CameraShake = {}

---@class CameraTimeScaleEvent : Engine.Component
---@field SetTimeScale fun(self: CameraTimeScaleEvent, a: number)
CameraTimeScaleEvent = {}

---@class CameraViewFrustum : Engine.Component
---@field OcclusionHandling OcclusionHandling
---@field OccludingLayers integer
---@field AffectingTags string[]
---@field EnableCharacterFading boolean
---@field CharacterFadeOutAlpha number
---@field CharacterFadeStartDistance number
---@field CharacterFadeEndDistance number
---@field FadeOutAlpha number
---@field FadeInAlpha number
---@field FadeOutDuration number
---@field FadeInDuration number
---@field CheckForOcclusion fun(self: CameraViewFrustum, a: Engine.Vec3, b: Engine.Vec3, c: Engine.Camera): number
---@field UpdateCharacterRenderersToFade fun(self: CameraViewFrustum)
---@field GetOcclusionHandling fun(self: CameraViewFrustum): integer
---@field SetOcclusionHandling fun(self: CameraViewFrustum, a: integer)
---@field SetLayerMask fun(self: CameraViewFrustum, a: integer)
---@field GetAffectingTags fun(self: CameraViewFrustum): string[]
---@field SetOccusionTags fun(self: CameraViewFrustum, a?: string[])
CameraViewFrustum = {}

---@class CameraZoomBlurEvent : Engine.Component
---@field StartZoomNow fun(self: CameraZoomBlurEvent, a: string)
CameraZoomBlurEvent = {}

---@class CenterBlurEffect : PostEffectBase
---@field shaderMaterial Engine.Material?
---@field _BlurSize number
---@field _BlurRadial number
---@field BlurSize number
---@field BlurRadial number
---@field BlurIterations integer
CenterBlurEffect = {}

---@class ChangeParticleScale : Engine.Component
---@field ChangeScale fun(self: ChangeParticleScale, a: number, b: boolean, c: boolean)
---@field ResetScale fun(self: ChangeParticleScale)
ChangeParticleScale = {}

---@class Client_Main : Engine.Component

---@class ClipFile

---@class ClipState
---@field name string read-only
---@field clip Engine.AnimationClip? read-only
---@field wrapMode Engine.WrapMode
---@field speed number
---@field time number
---@field weight number read-only
---@field enabled boolean read-only
---@field length number read-only

---@class CloudShadow : Engine.Component
---@field ShowCloud boolean static
---@field CloudTexture Engine.Texture?
---@field CloudParams Engine.Vec4
---@field CloudAnimParams Engine.Vec4
---@field IsAnim boolean
CloudShadow = {}

---@class CloudsVolume : Engine.Component
---@field volumeSamples integer
---@field cloudStep number
---@field quadMesh Engine.Mesh?
---@field cloudsMaterial Engine.Material?
---@field shadowCastingModel Engine.ShadowCasting
---@field receiveShadow boolean
---@field defaultLayer integer
---@field ChangeShadowCastingModel fun(self: CloudsVolume, a: Engine.ShadowCasting)
---@field ChangeReceiveShadow fun(self: CloudsVolume, a: boolean)
---@field ChangeLayer fun(self: CloudsVolume, a: integer)
CloudsVolume = {}

---@class Collision
---@field ownCollider Engine.Collider?
---@field collider Engine.Collider?
---@field point Engine.Vec3
---@field normal Engine.Vec3

---@class Collision2D
---@field ownCollider Engine.Collider2D?
---@field collider Engine.Collider2D?
---@field point Engine.Vec2
---@field normal Engine.Vec2

---@class ColorAdjustEffect : PostEffectBase
---@field shaderMaterial Engine.Material?
---@field brightness number
---@field contrast number
---@field saturation number
---@field color Engine.Color
ColorAdjustEffect = {}

---@class ColorAdjustmentsSetup
---@field defaultSetup ColorAdjustmentsSetup static read-only
---@field enabled boolean
---@field colorAdjustments Engine.ColorAdjustments?
---@field Setup fun(self: ColorAdjustmentsSetup)
---@field Reset fun(self: ColorAdjustmentsSetup)
---@field Configure fun(self: ColorAdjustmentsSetup, a: RenderQualityManager)
ColorAdjustmentsSetup = {}

---@class ColorKey
---@field time number
---@field color Engine.Color

---@class CopySingleFrameColorFeature : Engine.RenderStep
---@field m__Sttings CopySingleFrameColorFeatureSettings?
CopySingleFrameColorFeature = {}

---@class CopySingleFrameColorFeatureSettings

---@class CullingTreeNode
---@field m_bounds Engine.Bounds
---@field grassIDs integer[]
---@field m_children CullingTreeNode[] read-only
---@field New fun(a: Engine.Bounds, b: integer): CullingTreeNode?
---@field SetLeaf fun(self: CullingTreeNode, a: number, b: number, c: number, d: integer): boolean
---@field ClearEmptyNode fun(self: CullingTreeNode): boolean
---@field RetrieveLeaves fun(self: CullingTreeNode, a: Engine.Frustum): integer[], Engine.Bounds[]
---@field RetrieveAllLeaves fun(self: CullingTreeNode): CullingTreeNode[]
CullingTreeNode = {}

---@class CustomBatching : Engine.Component
---@field isStaticBatch boolean
CustomBatching = {}

---@class CustomDownloadFileHandler : DownloadHandler
---@field savePath string read-only
---@field isSuccess boolean read-only
---@field Md5 string read-only
---@field IsComputeMd5 boolean read-only
---@field New fun(a: ByteCacheStruct, b: string, c: boolean): CustomDownloadFileHandler?
---@field CloseStream fun(self: CustomDownloadFileHandler)
CustomDownloadFileHandler = {}

---@enum CustomDynamicType
CustomDynamicType = {
    None = 0,
    Monster = 1,
    Npc = 2,
    PlayerBornPoint = 3,
    DynamicItem = 4,
    Folder = 5,
    Exit = 6,
    Brick = 7,
    MonsterGuild = 8,
    JumpPointList = 9,
}

---@class CustomGrabPassFeature : Engine.RenderStep
---@field _settings CustomGrabPassFeatureSettings?
CustomGrabPassFeature = {}

---@class CustomGrabPassFeatureSettings

---@class CustomShadowBoxScript : Engine.Component
---@field renderers Engine.Renderer[]
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@field calcSizeOffset Engine.Vec3
---@field isUpdateCalc boolean
---@field worldScale Engine.Vec3
---@field SetRendererGos fun(self: CustomShadowBoxScript, a: Engine.SceneObject[])
---@field ClearRenderers fun(self: CustomShadowBoxScript)
---@field CalaBoxInfo fun(self: CustomShadowBoxScript)
---@field CalcMatrix fun(self: CustomShadowBoxScript)
---@field UpdateWorldScale fun(self: CustomShadowBoxScript)
CustomShadowBoxScript = {}

---@class CustomWebRequest
---@field url string
---@field savePath string
---@field tempSavePath string
---@field md5 string
---@field isCompareMd5 boolean
---@field isMoveTempFile boolean
---@field timeout integer
---@field bufferSize integer
---@field form Engine.WebForm?
---@field successCallback function?
---@field errorCallback function?
---@field timeOutCallback function?
---@field progressCallback function?
---@field isDone boolean
---@field isError boolean
---@field isTimeOut boolean
---@field errorMsg string
---@field responseCode integer
---@field downloadMd5 string
---@field buffer ByteCacheStruct?
---@field customDownloadFileHandler CustomDownloadFileHandler?
---@field webRequest Engine.WebRequest?
---@field progress number
---@field downloadSize integer
---@field _lastLoadTime number
---@field New fun(a: string, b: string, c: string, d: boolean, e: integer, f: boolean): CustomWebRequest?
---@field SendRequest fun(self: CustomWebRequest)
---@field GetWebRequest fun(self: CustomWebRequest): Engine.WebRequest?
---@field UpdateProgress fun(self: CustomWebRequest)
---@field MoveTempFile fun(self: CustomWebRequest)
---@field Abort fun(self: CustomWebRequest)
---@field Dispose fun(self: CustomWebRequest)
CustomWebRequest = {}

---@class CustomWebRequestManager : Engine.Component
---@field Instance CustomWebRequestManager? static read-only
---@field buffSize integer
---@field WebRequestDownload fun(self: CustomWebRequestManager, a: string, b: string, c: string, d: boolean, e: boolean, f: integer, g?: function, h?: function, i?: function, j?: function): CustomWebRequest?
---@field WebRequestDownload fun(self: CustomWebRequestManager, a: string, b: string, c: string, d: boolean, e: boolean, f: integer, g?: Engine.WebForm, h?: function, i?: function, j?: function, k?: function): CustomWebRequest?
---@field LuaWebRequestDownload fun(self: CustomWebRequestManager, a: string, b: string, c: string, d: boolean, e: boolean, f: integer, g?: function, h?: function)
---@field RemoveWebRequest fun(self: CustomWebRequestManager, a?: CustomWebRequest)
---@field AbortWebRequest fun(self: CustomWebRequestManager)
---@field SetBuffSize fun(self: CustomWebRequestManager, a: integer)
---@field PopCacheByteData fun(self: CustomWebRequestManager): ByteCacheStruct?
---@field PushByteData fun(self: CustomWebRequestManager, a?: ByteCacheStruct)
CustomWebRequestManager = {}

---@class DelayChange : EffectBehaviourBase
DelayChange = {}

---@class DelayedActivate : DelayedSwitch
---@field UpdateAnimation fun(self: DelayedActivate, a: number)
DelayedActivate = {}

---@class DelayedDeactivate : DelayedSwitch
---@field UpdateAnimation fun(self: DelayedDeactivate, a: number)
DelayedDeactivate = {}

---@class DelayedSwitch : EffectBehaviourBase

---@class DelayedVisibilityEntry

---@class DepthOfFieldComponent : Engine.Component
---@field volume Engine.Volume?
---@field ActiveDepthOfField fun(self: DepthOfFieldComponent, a: string)
---@field OnDestroy fun(self: DepthOfFieldComponent)
DepthOfFieldComponent = {}

---@class DestroyObj : Engine.Component
DestroyObj = {}

---@class DetailLevel
---@field screenHeight number
---@field renderers Engine.Renderer[]

---@class DistortionObj : Engine.Component
---@field distortionObjs DistortionObj[] static
---@field isEnabledDistortion boolean static
DistortionObj = {}

---@enum DistortionTextureResolution
DistortionTextureResolution = {
    LOW = 128,
    MEDIUM = 256,
    HEIGHT = 512,
    VERYHEIGHT = 1024,
}

---@class DownloadHandler
---@field progress number read-only

---@enum Downsampling
Downsampling = {
    None = 0,
    Bilinear2x = 1,
    Box4x = 2,
    Bilinear4x = 3,
}

---@class DrawGrassBenders : Engine.RenderStep
---@field AssetName any constant
DrawGrassBenders = {}

---@class DynamicGrass : Engine.Component
---@field m_GrassMode GrassMode
---@field GetWaterMode fun(self: DynamicGrass): GrassMode
---@field ApplyMode fun(self: DynamicGrass)
DynamicGrass = {}

---@class EditorFlyCamera : Engine.Component

---@class EffectBehaviourBase : Engine.Component

---@class EffectInfo : Engine.Component
---@field LifeTime number
---@field KeepRotateZero boolean
---@field hasDistort boolean read-only
---@field distortVisible boolean
EffectInfo = {}

---@class EffectKeepRotate : Engine.Component
---@field rotationX number
---@field rotationY number
---@field rotationZ number
EffectKeepRotate = {}

---@class EffectLevel : Engine.Component
---@field effect1 Engine.SceneObject?
---@field effect2 Engine.SceneObject?
---@field effect3 Engine.SceneObject?
EffectLevel = {}

---@class EffectMoveThis : EffectBehaviourBase
---@field DelayToMove fun(self: EffectMoveThis)
---@field UpdateAnimation fun(self: EffectMoveThis, a: number)
EffectMoveThis = {}

---@class EffectRandomRotation : Engine.Component
EffectRandomRotation = {}

---@class EffectRoot : Engine.Component
---@field trailRendererList Engine.TrailRenderer[]
---@field isOldEffect boolean
---@field Reset fun(self: EffectRoot)
EffectRoot = {}

---@class EffectRotateByVector : EffectSpin
EffectRotateByVector = {}

---@class EffectRotateThis : EffectSpin
---@field UpdateAnimation fun(self: EffectRotateThis, a: number)
EffectRotateThis = {}

---@class EffectSpin : EffectBehaviourBase

---@class EffectTRHandler : Engine.Component
---@field resetTrailTime fun(self: EffectTRHandler, a: boolean): boolean
EffectTRHandler = {}

---@class EffectTemplateGenerator : EffectBehaviourBase
---@field getGameObj fun(self: EffectTemplateGenerator, a: integer, b: Engine.Vec3): Engine.SceneObject?
---@field UpdateAnimation fun(self: EffectTemplateGenerator, a: number)
EffectTemplateGenerator = {}

---@class EmojiAnimation : Engine.Component
---@field frameList Engine.Sprite[]
---@field frameSpeed integer
---@field pauseTime integer
EmojiAnimation = {}

---@class EmojiAtlasTable : Engine.Asset
---@field infos EmojiData[]
---@field New fun(): EmojiAtlasTable?
EmojiAtlasTable = {}

---@class EmojiData
---@field name string
---@field key string
---@field frames integer
---@field x number
---@field y number
---@field size number
---@field New fun(): EmojiData?
EmojiData = {}

---@class EmojiText : Engine.TextLabel
---@field UnderLine boolean
---@field onHrefClick HrefClickEvent?
---@field onlyEmojiText string
---@field SetOnHrefClick fun(self: EmojiText, a: function, b: Engine.SceneObject)
EmojiText = {}

---@class Empty4Raycast : Engine.Graphic

---@class Engine.AI.NavMesh
---@field AllAreas any constant
---@field NearestPoint fun(a: Engine.Vec3, b: number, c?: integer): Engine.Vec3?
---@field FindPath fun(a: Engine.Vec3, b: Engine.Vec3, c?: integer): Engine.Vec3[], boolean
---@field Raycast fun(a: Engine.Vec3, b: Engine.Vec3, c?: integer): Engine.Vec3?
Engine.AI.NavMesh = {}

---@class Engine.AI.NavMeshAgent : Engine.Component
---@field speed number
---@field angularSpeed number
---@field stoppingDistance number
---@field areaMask integer
---@field isStopped boolean
---@field destination Engine.Vec3 read-only
---@field hasPath boolean read-only
---@field remainingDistance number read-only
---@field velocity Engine.Vec3 read-only
---@field isOnLink boolean read-only
---@field SetDestination fun(self: Engine.AI.NavMeshAgent, a: Engine.Vec3): boolean
---@field ResetPath fun(self: Engine.AI.NavMeshAgent)
---@field Move fun(self: Engine.AI.NavMeshAgent, a: Engine.Vec3)
Engine.AI.NavMeshAgent = {}

---@class Engine.AI.NavMeshLink : Engine.Component
---@field startTransform Engine.Transform?
---@field endTransform Engine.Transform?
---@field bidirectional boolean
---@field area integer
Engine.AI.NavMeshLink = {}

---@class Engine.AI.NavMeshObstacle : Engine.Component
---@field carving boolean
---@field center Engine.Vec3
---@field size Engine.Vec3
Engine.AI.NavMeshObstacle = {}

---@class Engine.AI.NavMeshSurface : Engine.Component
---@field layerMask integer
---@field agentRadius number
---@field agentHeight number
---@field stepHeight number
---@field slopeLimit number
---@field cellSize number
---@field tileCells integer
---@field Build fun(self: Engine.AI.NavMeshSurface)
Engine.AI.NavMeshSurface = {}

---@enum Engine.AddressFamily
Engine.AddressFamily = {
    Ipv4 = 0,
    Ipv6 = 1,
}

---@enum Engine.Alignment
Engine.Alignment = {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
}

---@class Engine.AnimationClip : Engine.Asset
---@field wrapMode Engine.WrapMode
---@field clipName string read-only
---@field length number read-only
Engine.AnimationClip = {}

---@class Engine.Animator : AnimationDriver
---@field controller Engine.AnimatorController?
---@field speed number
---@field culling Engine.AnimatorCulling
---@field applyRootMotion boolean
---@field rootMotionPath string?
---@field layerCount integer read-only
---@field deltaPosition Engine.Vec3 read-only
---@field deltaRotation Engine.Quat read-only
---@field Play fun(self: Engine.Animator, a: string, b?: integer, c?: number): boolean
---@field CrossFade fun(self: Engine.Animator, a: string, b: number, c?: integer): boolean
---@field HasState fun(self: Engine.Animator, a: string, b?: integer): boolean
---@field CurrentState fun(self: Engine.Animator, a?: integer): string
---@field CurrentClip fun(self: Engine.Animator, a?: integer): Engine.AnimationClip?
---@field NormalizedTime fun(self: Engine.Animator, a?: integer): number
---@field LayerWeight fun(self: Engine.Animator, a: integer): number
---@field SetLayerWeight fun(self: Engine.Animator, a: integer, b: number)
Engine.Animator = {}

---@class Engine.AnimatorController : Engine.Asset
---@field clips Engine.AnimationClip[] read-only
---@field FindClip fun(self: Engine.AnimatorController, a: string): Engine.AnimationClip?
Engine.AnimatorController = {}

---@enum Engine.AnimatorCulling
Engine.AnimatorCulling = {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2,
}

---@class Engine.Application
---@field platform Engine.Platform static read-only
---@field version string static read-only
---@field dataPath string static read-only
---@field packageFolder string static read-only
---@field persistentDataPath string static read-only
---@field Quit fun()
Engine.Application = {}

---@class Engine.Asset : Engine.Object
---@field name string
Engine.Asset = {}

---@class Engine.AsyncOperation
---@field isDone boolean read-only
---@field progress number read-only
---@field WhenDone fun(self: Engine.AsyncOperation, a?: function)
Engine.AsyncOperation = {}

---@class Engine.Atmosphere
---@field current Engine.Atmosphere static read-only
---@field sky Engine.Material?
---@field sun Engine.Light?
---@field ambientSky Engine.Color
---@field ambientGround Engine.Color
---@field fog boolean
---@field fogColor Engine.Color
---@field fogStart number
---@field fogEnd number
---@field lightmaps Engine.Texture[]
Engine.Atmosphere = {}

---@class Engine.Bloom : Engine.VolumeOverride
---@field threshold number
---@field intensity number
---@field tint Engine.Color
---@field quality Engine.BloomQuality
Engine.Bloom = {}

---@enum Engine.BloomQuality
Engine.BloomQuality = {
    Low = 0,
    Middle = 1,
    High = 2,
}

---@class Engine.Bounds
---@field center Engine.Vec3
---@field extents Engine.Vec3
---@field min Engine.Vec3 read-only
---@field max Engine.Vec3 read-only
---@field size Engine.Vec3 read-only
---@field New fun(a: Engine.Vec3, b: Engine.Vec3): Engine.Bounds?
---@field Contains fun(self: Engine.Bounds, a: Engine.Vec3): boolean
Engine.Bounds = {}

---@class Engine.BoxCollider : Engine.Collider
---@field size Engine.Vec3
Engine.BoxCollider = {}

---@class Engine.BoxCollider2D : Engine.Collider2D
---@field size Engine.Vec2
Engine.BoxCollider2D = {}

---@class Engine.Bundle : Engine.Object
---@field name string read-only
---@field Open fun(a: string): Engine.Bundle?
---@field OpenAsync fun(a: string): BundleRequest?
---@field All fun(): Engine.Bundle[]
---@field UnloadAll fun(a: boolean)
---@field AssetNames fun(self: Engine.Bundle): string[]
---@field Contains fun(self: Engine.Bundle, a: string): boolean
---@field Load fun(self: Engine.Bundle, a: string, b?: class): Engine.Object?
---@field LoadAll fun(self: Engine.Bundle, a?: class): Engine.Object[]
---@field LoadAsync fun(self: Engine.Bundle, a: string, b?: class): AssetRequest?
---@field LoadAllAsync fun(self: Engine.Bundle, a?: class): AssetRequest?
---@field Unload fun(self: Engine.Bundle, a: boolean)
Engine.Bundle = {}

---@class Engine.BundleManifest : Engine.Asset
---@field dependencies table<string, string[]> read-only
---@field AllDependencies fun(self: Engine.BundleManifest, a: string): string[]
Engine.BundleManifest = {}

---@class Engine.Button : Engine.Control
---@field onClick ScriptEvent read-only
Engine.Button = {}

---@class Engine.Camera : Engine.Component
---@field main Engine.Camera? static read-only
---@field all Engine.Camera[] static read-only
---@field kind Engine.CameraKind
---@field depth number
---@field target Engine.RenderTexture?
---@field clear Engine.CameraClear
---@field backgroundColor Engine.Color
---@field cullingMask integer
---@field layerCullDistances number[]
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearPlane number
---@field farPlane number
---@field allowHdr boolean
---@field allowMultisampling boolean
---@field isOverlay boolean
---@field overlays Engine.Camera[]
---@field rendererIndex integer
---@field postProcessing boolean
---@field volumeMask integer
---@field rendersShadows boolean
---@field shadowDistance number
---@field needsOpaqueTexture boolean?
---@field needsDepthTexture boolean?
---@field grabScreen boolean
---@field isCopySingleFrameColor boolean
---@field isCanDestorySFCRT boolean
---@field UIBackBlurType integer
---@field isCanDestoryUIBackBlur boolean
---@field pipelineRenderer Engine.PipelineRenderer? read-only
---@field pixelWidth integer read-only
---@field pixelHeight integer read-only
---@field aspect number
---@field viewMatrix Engine.Mat4
---@field projectionMatrix Engine.Mat4
---@field frustum Engine.Frustum read-only
---@field CopyFrom fun(self: Engine.Camera, a: Engine.Camera)
---@field Render fun(self: Engine.Camera)
---@field AddOverlay fun(self: Engine.Camera, a: Engine.Camera)
---@field ObliqueProjection fun(self: Engine.Camera, a: Engine.Vec4): Engine.Mat4
---@field WorldToViewportPoint fun(self: Engine.Camera, a: Engine.Vec3): Engine.Vec3
---@field ViewportToWorldPoint fun(self: Engine.Camera, a: Engine.Vec3): Engine.Vec3
---@field WorldToScreenPoint fun(self: Engine.Camera, a: Engine.Vec3): Engine.Vec3
---@field ScreenToWorldPoint fun(self: Engine.Camera, a: Engine.Vec3): Engine.Vec3
---@field ScreenToViewportPoint fun(self: Engine.Camera, a: Engine.Vec3): Engine.Vec3
---@field ViewportToScreenPoint fun(self: Engine.Camera, a: Engine.Vec3): Engine.Vec3
---@field ViewportPointToRay fun(self: Engine.Camera, a: Engine.Vec2): Engine.Ray
---@field ScreenPointToRay fun(self: Engine.Camera, a: Engine.Vec2): Engine.Ray
Engine.Camera = {}

---@enum Engine.CameraClear
Engine.CameraClear = {
    Sky = 0,
    Color = 1,
    Depth = 2,
    Nothing = 3,
}

---@enum Engine.CameraKind
Engine.CameraKind = {
    Game = 0,
    SceneView = 1,
    Preview = 2,
    Reflection = 3,
}

---@class Engine.Canvas : Engine.UiComponent
---@field mode Engine.CanvasMode
---@field camera Engine.Camera?
---@field planeDistance number
---@field sortingOrder integer
---@field overrideSorting boolean
---@field eventCamera Engine.Camera? read-only
---@field scaleFactor number read-only
---@field batchCount integer read-only
---@field UpdateAll fun()
Engine.Canvas = {}

---@class Engine.CanvasGroup : Engine.UiComponent
---@field alpha number
---@field takesHits boolean
---@field interactable boolean
Engine.CanvasGroup = {}

---@enum Engine.CanvasMode
Engine.CanvasMode = {
    Overlay = 0,
    Camera = 1,
    World = 2,
}

---@class Engine.CapsuleCollider : Engine.Collider
---@field radius number
---@field height number
Engine.CapsuleCollider = {}

---@class Engine.CharacterController : Engine.CapsuleCollider
---@field slopeLimit number
---@field stepHeight number
---@field collisionFlags Engine.CollisionFlags read-only
---@field isGrounded boolean read-only
---@field velocity Engine.Vec3 read-only
---@field Move fun(self: Engine.CharacterController, a: Engine.Vec3): Engine.CollisionFlags
---@field SimpleMove fun(self: Engine.CharacterController, a: Engine.Vec3): boolean
Engine.CharacterController = {}

---@class Engine.CircleCollider2D : Engine.Collider2D
---@field radius number
Engine.CircleCollider2D = {}

---@class Engine.ClipPlayer : AnimationDriver
---@field playOnEnable boolean
---@field clips Engine.AnimationClip[] read-only
---@field clip Engine.AnimationClip?
---@field wrapMode Engine.WrapMode
---@field AddClip fun(self: Engine.ClipPlayer, a: Engine.AnimationClip, b: string)
---@field State fun(self: Engine.ClipPlayer, a: string): ClipState?
---@field Play fun(self: Engine.ClipPlayer, a?: string): boolean
---@field CrossFade fun(self: Engine.ClipPlayer, a: string, b?: number): boolean
---@field Stop fun(self: Engine.ClipPlayer)
---@field IsPlaying fun(self: Engine.ClipPlayer, a?: string): boolean
Engine.ClipPlayer = {}

---@class Engine.Clipboard
---@field text string static
Engine.Clipboard = {}

---@class Engine.Collider : Engine.Component
---@field isTrigger boolean
---@field center Engine.Vec3
Engine.Collider = {}

---@class Engine.Collider2D : Engine.Component
---@field isTrigger boolean
---@field offset Engine.Vec2
---@field OverlapPoint fun(self: Engine.Collider2D, a: Engine.Vec2): boolean
Engine.Collider2D = {}

---@enum Engine.CollisionFlags
Engine.CollisionFlags = {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
}

---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field Lerp fun(a: Engine.Color, b: Engine.Color, c: number): Engine.Color
---@field New fun(a: number, b: number, c: number, d?: number): Engine.Color?
---@field Parse fun(a: string): Engine.Color
---@field ToString fun(self: Engine.Color): string
Engine.Color = {}

---@class Engine.Color32
---@field r integer
---@field g integer
---@field b integer
---@field a integer
---@field New fun(a: integer, b: integer, c: integer, d?: integer): Engine.Color32?
Engine.Color32 = {}

---@class Engine.ColorAdjustments : Engine.VolumeOverride
---@field exposure number
---@field contrast number
---@field saturation number
---@field colorFilter Engine.Color
Engine.ColorAdjustments = {}

---@class Engine.ColorGradient
---@field colorKeys ColorKey[]
---@field alphaKeys AlphaKey[]
---@field New fun(): Engine.ColorGradient?
---@field Evaluate fun(self: Engine.ColorGradient, a: number): Engine.Color
Engine.ColorGradient = {}

---@class Engine.Component : Engine.Object
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
---@field sceneObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
---@field name string read-only
---@field GetComponent fun(self: Engine.Component, a: class): Engine.Component?
Engine.Component = {}

---@enum Engine.Compression
Engine.Compression = {
    None = 0,
    Lzma = 1,
    Lz4 = 2,
}

---@class Engine.ComputeShader : Engine.Asset
---@field SetFloat fun(self: Engine.ComputeShader, a: string, b: number)
---@field SetInt fun(self: Engine.ComputeShader, a: string, b: integer)
---@field SetVector fun(self: Engine.ComputeShader, a: string, b: Engine.Vec4)
---@field SetColor fun(self: Engine.ComputeShader, a: string, b: Engine.Color)
---@field SetFloats fun(self: Engine.ComputeShader, a: string, b: number[])
---@field SetVectors fun(self: Engine.ComputeShader, a: string, b: Engine.Vec4[])
---@field SetTexture fun(self: Engine.ComputeShader, a: string, b?: Engine.Texture)
---@field SetBuffer fun(self: Engine.ComputeShader, a: string, b?: Engine.GpuBuffer)
---@field Copy fun(self: Engine.ComputeShader): Engine.ComputeShader?
Engine.ComputeShader = {}

---@class Engine.ContentSizeFitter : Engine.LayoutDriver
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode
Engine.ContentSizeFitter = {}

---@class Engine.Control : Engine.UiComponent
---@field targetGraphic Engine.Graphic?
---@field transition Engine.Transition
---@field hoverTint Engine.Color
---@field pressedTint Engine.Color
---@field disabledTint Engine.Color
---@field interactable boolean
Engine.Control = {}

---@class Engine.Curve
---@field keys Keyframe[]
---@field preWrap Engine.CurveWrap
---@field postWrap Engine.CurveWrap
---@field New fun(): Engine.Curve?
---@field Linear fun(a: number, b: number, c: number, d: number): Engine.Curve
---@field EaseInOut fun(a: number, b: number, c: number, d: number): Engine.Curve
---@field Evaluate fun(self: Engine.Curve, a: number): number
---@field AddKey fun(self: Engine.Curve, a: Keyframe)
Engine.Curve = {}

---@enum Engine.CurveWrap
Engine.CurveWrap = {
    Clamp = 0,
    Loop = 1,
    PingPong = 2,
}

---@class Engine.DebugLineRenderer : Engine.Renderer
Engine.DebugLineRenderer = {}

---@class Engine.DepthOfField : Engine.VolumeOverride
---@field mode Engine.DepthOfFieldMode
---@field gaussianStart number
---@field gaussianEnd number
---@field gaussianMaxRadius number
---@field highQualitySampling boolean
---@field focusDistance number
---@field aperture number
---@field focalLength number
---@field bladeCount integer
---@field bladeCurvature number
---@field bladeRotation number
Engine.DepthOfField = {}

---@enum Engine.DepthOfFieldMode
Engine.DepthOfFieldMode = {
    Off = 0,
    Gaussian = 1,
    Bokeh = 2,
}

---@class Engine.DetailGroup : Engine.Component
---@field levels DetailLevel[]
---@field size number
Engine.DetailGroup = {}

---@class Engine.DistanceFieldLabel : Engine.TextLabel
Engine.DistanceFieldLabel = {}

---@class Engine.DropDown : Engine.Control
---@field caption Engine.TextLabel?
---@field listTemplate Engine.SceneObject?
---@field options string[]
---@field value integer
---@field isOpen boolean read-only
---@field onValueChanged ScriptEvent read-only
---@field AddOption fun(self: Engine.DropDown, a: string)
---@field SetValueSilently fun(self: Engine.DropDown, a: integer)
---@field Open fun(self: Engine.DropDown)
---@field Close fun(self: Engine.DropDown)
Engine.DropDown = {}

---@enum Engine.Ease
Engine.Ease = {
    notUsed = 0,
    linear = 1,
    easeInQuad = 3,
    easeOutQuad = 2,
    easeInOutQuad = 4,
    easeInCubic = 5,
    easeOutCubic = 6,
    easeInOutCubic = 7,
    easeInQuart = 8,
    easeOutQuart = 9,
    easeInOutQuart = 10,
    easeInQuint = 11,
    easeOutQuint = 12,
    easeInOutQuint = 13,
    easeInSine = 14,
    easeOutSine = 15,
    easeInOutSine = 16,
    easeInExpo = 17,
    easeOutExpo = 18,
    easeInOutExpo = 19,
    easeInCirc = 20,
    easeOutCirc = 21,
    easeInOutCirc = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    easeSpring = 32,
    easeShake = 33,
    punch = 34,
    once = 35,
    clamp = 36,
    pingPong = 37,
    animationCurve = 38,
}

---@class Engine.EventSystem
---@field selected Engine.SceneObject? static
---@field TopHit fun(a: Engine.Vec2): Engine.SceneObject?
---@field IsPointerOverUi fun(): boolean
Engine.EventSystem = {}

---@enum Engine.FillMethod
Engine.FillMethod = {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
}

---@enum Engine.FitMode
Engine.FitMode = {
    Free = 0,
    MinSize = 1,
    PreferredSize = 2,
}

---@class Engine.Font : Engine.Asset
---@field default Engine.Font? static
Engine.Font = {}

---@enum Engine.FontStyle
Engine.FontStyle = {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
}

---@class Engine.Frustum
---@field Of fun(a: Engine.Mat4): Engine.Frustum
---@field Intersects fun(self: Engine.Frustum, a: Engine.Bounds): boolean
Engine.Frustum = {}

---@enum Engine.GalleryAccess
Engine.GalleryAccess = {
    Read = 0,
    Write = 1,
}

---@enum Engine.GalleryPermission
Engine.GalleryPermission = {
    Denied = 0,
    Granted = 1,
    ShouldAsk = 2,
}

---@class Engine.GpuBuffer : Engine.Asset
---@field count integer read-only
---@field stride integer read-only
---@field ReadCounter fun(self: Engine.GpuBuffer): integer
Engine.GpuBuffer = {}

---@class Engine.Graphic : Engine.UiComponent
---@field receivesHits boolean
---@field color Engine.Color
---@field material Engine.Material?
---@field maskable boolean
---@field drawnMaterial Engine.Material? read-only
---@field mainTexture Engine.Texture? read-only
---@field MarkAllDirty fun(self: Engine.Graphic)
Engine.Graphic = {}

---@class Engine.Graphics
---@field canDraw boolean static read-only
---@field maxSamples integer static read-only
---@field drawCalls integer static read-only
Engine.Graphics = {}

---@class Engine.GridLayoutGroup : Engine.LayoutGroup
---@field cellSize Engine.Vec2
---@field spacing Engine.Vec2
---@field columns integer
Engine.GridLayoutGroup = {}

---@class Engine.HorizontalLayoutGroup : Engine.LinearLayoutGroup
Engine.HorizontalLayoutGroup = {}

---@enum Engine.HorizontalOverflow
Engine.HorizontalOverflow = {
    Wrap = 0,
    Overflow = 1,
}

---@class Engine.HttpStreamRequest
---@field url string
---@field keepAlive boolean
---@field useProxy boolean
---@field connectionLimit integer
---@field timeout integer read-only
---@field readTimeout integer read-only
---@field New fun(): Engine.HttpStreamRequest?
Engine.HttpStreamRequest = {}

---@class Engine.Image : Engine.Graphic
---@field sprite Engine.Sprite?
---@field type Engine.ImageType
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Engine.FillMethod
---@field fillAmount number
---@field fillClockwise boolean
---@field fillOrigin integer
---@field preferredSize Engine.Vec2 read-only
---@field SetNativeSize fun(self: Engine.Image)
Engine.Image = {}

---@enum Engine.ImageType
Engine.ImageType = {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
    Filled = 3,
}

---@class Engine.Input
---@field pointerPosition Engine.Vec2 static read-only
---@field wheelDelta Engine.Vec2 static read-only
---@field touchCount integer static read-only
---@field touches Engine.Touch[] static read-only
---@field IsMouseHeld fun(a: Engine.MouseButton): boolean
---@field WasMousePressed fun(a: Engine.MouseButton): boolean
---@field WasMouseReleased fun(a: Engine.MouseButton): boolean
---@field IsKeyHeld fun(a: Engine.Key): boolean
---@field WasKeyPressed fun(a: Engine.Key): boolean
---@field WasKeyReleased fun(a: Engine.Key): boolean
---@field Axis fun(a: string): number
---@field IsButtonHeld fun(a: string): boolean
---@field WasButtonPressed fun(a: string): boolean
Engine.Input = {}

---@enum Engine.InputContent
Engine.InputContent = {
    Text = 0,
    Integer = 1,
    Password = 2,
}

---@class Engine.InputField : Engine.Control
---@field label Engine.TextLabel?
---@field placeholder Engine.Graphic?
---@field content Engine.InputContent
---@field characterLimit integer
---@field text string
---@field isEditing boolean read-only
---@field onValueChanged ScriptEvent read-only
---@field onEndEdit ScriptEvent read-only
---@field onSubmit ScriptEvent read-only
---@field Activate fun(self: Engine.InputField)
Engine.InputField = {}

---@enum Engine.Key
Engine.Key = {
    None = 0,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
    E = 5,
    F = 6,
    G = 7,
    H = 8,
    I = 9,
    J = 10,
    K = 11,
    L = 12,
    M = 13,
    N = 14,
    O = 15,
    P = 16,
    Q = 17,
    R = 18,
    S = 19,
    T = 20,
    U = 21,
    V = 22,
    W = 23,
    X = 24,
    Y = 25,
    Z = 26,
    Digit0 = 27,
    Digit1 = 28,
    Digit2 = 29,
    Digit3 = 30,
    Digit4 = 31,
    Digit5 = 32,
    Digit6 = 33,
    Digit7 = 34,
    Digit8 = 35,
    Digit9 = 36,
    F1 = 37,
    F2 = 38,
    F3 = 39,
    F4 = 40,
    F5 = 41,
    F6 = 42,
    F7 = 43,
    F8 = 44,
    F9 = 45,
    F10 = 46,
    F11 = 47,
    F12 = 48,
    Space = 49,
    Enter = 50,
    Escape = 51,
    Tab = 52,
    Backspace = 53,
    Delete = 54,
    Home = 55,
    End = 56,
    Left = 57,
    Right = 58,
    Up = 59,
    Down = 60,
    LeftShift = 61,
    RightShift = 62,
    LeftControl = 63,
    RightControl = 64,
    LeftAlt = 65,
    RightAlt = 66,
}

---@class Engine.Layers
---@field NumberOf fun(a: string): integer
---@field NameOf fun(a: integer): string
Engine.Layers = {}

---@class Engine.LayoutDriver : Engine.UiComponent
Engine.LayoutDriver = {}

---@class Engine.LayoutElement : Engine.UiComponent
---@field minSize Engine.Vec2
---@field preferredSize Engine.Vec2
---@field flexibleSize Engine.Vec2
---@field ignoreLayout boolean
Engine.LayoutElement = {}

---@class Engine.LayoutGroup : Engine.LayoutDriver
---@field padding Engine.Padding
---@field childAlignment Engine.Alignment
Engine.LayoutGroup = {}

---@class Engine.Light : Engine.Component
---@field main Engine.Light? static read-only
---@field color Engine.Color
---@field intensity number
---@field castsShadows boolean
---@field shadowStrength number
Engine.Light = {}

---@class Engine.LineRenderer : RibbonRenderer
---@field positions Engine.Vec3[]
---@field useWorldSpace boolean
Engine.LineRenderer = {}

---@class Engine.LinearLayoutGroup : Engine.LayoutGroup
---@field spacing number
---@field controlWidth boolean
---@field controlHeight boolean
---@field expandWidth boolean
---@field expandHeight boolean
Engine.LinearLayoutGroup = {}

---@enum Engine.LoadPriority
Engine.LoadPriority = {
    Low = 0,
    High = 1,
}

---@class Engine.Mask : Engine.UiComponent
---@field showGraphic boolean
Engine.Mask = {}

---@class Engine.Mat4
---@field columns Engine.Vec4[]
---@field New fun(): Engine.Mat4?
---@field Get fun(self: Engine.Mat4, a: integer, b: integer): number
---@field MultiplyPoint fun(self: Engine.Mat4, a: Engine.Vec3): Engine.Vec3
---@field Compose fun(a: Engine.Vec3, b: Engine.Quat, c: Engine.Vec3): Engine.Mat4
Engine.Mat4 = {}

---@class Engine.Material : Engine.Asset
---@field shader Engine.Shader?
---@field instancing boolean
---@field queue integer
---@field mainTexture Engine.Texture?
---@field color Engine.Color
---@field SetFloat fun(self: Engine.Material, a: string, b: number)
---@field SetInt fun(self: Engine.Material, a: string, b: integer)
---@field SetVector fun(self: Engine.Material, a: string, b: Engine.Vec4)
---@field SetColor fun(self: Engine.Material, a: string, b: Engine.Color)
---@field SetFloats fun(self: Engine.Material, a: string, b: number[])
---@field SetVectors fun(self: Engine.Material, a: string, b: Engine.Vec4[])
---@field SetTexture fun(self: Engine.Material, a: string, b?: Engine.Texture)
---@field SetBuffer fun(self: Engine.Material, a: string, b?: Engine.GpuBuffer)
---@field New fun(a?: Engine.Shader): Engine.Material?
---@field Copy fun(self: Engine.Material): Engine.Material?
---@field HasProperty fun(self: Engine.Material, a: string): boolean
---@field GetFloat fun(self: Engine.Material, a: string): number
---@field GetVector fun(self: Engine.Material, a: string): Engine.Vec4
---@field GetColor fun(self: Engine.Material, a: string): Engine.Color
---@field GetTexture fun(self: Engine.Material, a: string): Engine.Texture?
---@field SetTextureScale fun(self: Engine.Material, a: string, b: Engine.Vec2)
---@field SetTextureOffset fun(self: Engine.Material, a: string, b: Engine.Vec2)
---@field SetKeyword fun(self: Engine.Material, a: string, b: boolean)
---@field HasKeyword fun(self: Engine.Material, a: string): boolean
Engine.Material = {}

---@enum Engine.MediaType
Engine.MediaType = {
    Image = 1,
    Video = 2,
    Audio = 4,
}

---@class Engine.Mesh : Engine.Asset
---@field quad Engine.Mesh? static read-only
---@field cube Engine.Mesh? static read-only
---@field sphere Engine.Mesh? static read-only
---@field vertexCount integer read-only
---@field submeshCount integer read-only
---@field positions Engine.Vec3[] read-only
---@field bounds Engine.Bounds
---@field Copy fun(self: Engine.Mesh): Engine.Mesh?
Engine.Mesh = {}

---@class Engine.MeshCollider : Engine.Collider
---@field sharedMesh Engine.Mesh?
Engine.MeshCollider = {}

---@class Engine.MeshRenderer : Engine.Renderer
---@field sharedMesh Engine.Mesh?
---@field isBatched boolean read-only
---@field ownMesh Engine.Mesh? read-only
Engine.MeshRenderer = {}

---@enum Engine.MouseButton
Engine.MouseButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

---@enum Engine.NetworkKind
Engine.NetworkKind = {
    None = 0,
    Mobile = 1,
    Wifi = 2,
}

---@class Engine.Object
---@field typeName string read-only
---@field instanceId number read-only
---@field Destroy fun(self: Engine.Object)
---@field IsAlive fun(a?: Engine.Object): boolean
Engine.Object = {}

---@class Engine.OutlineEffect : Engine.ShadowEffect
Engine.OutlineEffect = {}

---@class Engine.Padding
---@field left number
---@field right number
---@field top number
---@field bottom number
---@field New fun(a: number, b: number, c: number, d: number): Engine.Padding?
Engine.Padding = {}

---@enum Engine.ParticleFacing
Engine.ParticleFacing = {
    Camera = 0,
    Stretched = 1,
    Level = 2,
}

---@class Engine.ParticleRenderer : FacingRenderer
---@field facing Engine.ParticleFacing
---@field lengthScale number
---@field trailMaterial Engine.Material?
---@field BakeTrailsMesh fun(self: Engine.ParticleRenderer, a: Engine.Mesh, b: Engine.Camera)
Engine.ParticleRenderer = {}

---@enum Engine.ParticleScaling
Engine.ParticleScaling = {
    Hierarchy = 0,
    Local = 1,
    Shape = 2,
}

---@enum Engine.ParticleShapeType
Engine.ParticleShapeType = {
    Point = 0,
    Sphere = 1,
    Cone = 2,
    Box = 3,
    Circle = 4,
    Mesh = 5,
    MeshRenderer = 6,
}

---@enum Engine.ParticleSpace
Engine.ParticleSpace = {
    Local = 0,
    World = 1,
}

---@class Engine.ParticleSystem : Engine.Component
---@field main ParticleMain
---@field emission ParticleEmission
---@field shape ParticleShape
---@field velocityOverLifetime ParticleVector
---@field forceOverLifetime ParticleVector
---@field limitVelocityOverLifetime ParticleSpeedLimit
---@field colorOverLifetime ParticleColor
---@field colorBySpeed ParticleColor
---@field sizeOverLifetime ParticleNumber
---@field sizeBySpeed ParticleNumber
---@field rotationOverLifetime ParticleNumber
---@field rotationBySpeed ParticleNumber
---@field trails ParticleTrails
---@field isPlaying boolean read-only
---@field isPaused boolean read-only
---@field particleCount integer read-only
---@field Play fun(self: Engine.ParticleSystem, a?: boolean)
---@field Pause fun(self: Engine.ParticleSystem, a?: boolean)
---@field Stop fun(self: Engine.ParticleSystem, a?: boolean)
---@field Clear fun(self: Engine.ParticleSystem, a?: boolean)
---@field Emit fun(self: Engine.ParticleSystem, a: integer)
Engine.ParticleSystem = {}

---@class Engine.PermissionCallbacks
---@field granted function?
---@field denied function?
---@field New fun(): Engine.PermissionCallbacks?
Engine.PermissionCallbacks = {}

---@class Engine.Physics
---@field DefaultLayers any constant
---@field Raycast fun(a: Engine.Vec3, b: Engine.Vec3, c?: number, d?: integer): Engine.RaycastHit?
---@field RaycastAll fun(a: Engine.Vec3, b: Engine.Vec3, c?: number, d?: integer): Engine.RaycastHit[]
---@field RaycastNonAlloc fun(a: Engine.Vec3, b: Engine.Vec3, c: Engine.RaycastHit[], d?: number, e?: integer): integer
Engine.Physics = {}

---@class Engine.Ping
---@field isDone boolean read-only
---@field time integer read-only
---@field New fun(a: string): Engine.Ping?
Engine.Ping = {}

---@class Engine.Pipeline
---@field settings Engine.PipelineSettings? static
---@field beforeCamera ScriptEvent static read-only
---@field afterCamera ScriptEvent static read-only
---@field RenderSingleCamera fun(a: Engine.Camera, b?: boolean)
---@field DrawMeshOnce fun(a: Engine.Mesh, b: Engine.Mat4, c?: Engine.Material, d?: integer)
Engine.Pipeline = {}

---@class Engine.PipelineRenderer : Engine.Asset
---@field steps Engine.RenderStep[] read-only
---@field transparentsReceiveShadows boolean
Engine.PipelineRenderer = {}

---@class Engine.PipelineSettings : Engine.Asset
---@field renderers Engine.PipelineRenderer[]
---@field defaultRendererIndex integer
---@field samples integer
---@field hdr boolean
---@field depthTexture boolean
---@field opaqueTexture boolean
---@field mainLightShadows boolean
---@field shadowResolution integer
---@field shadowDistance number
---@field detailBias number
---@field renderScale number
---@field defaultRenderer Engine.PipelineRenderer? read-only
---@field RendererAt fun(self: Engine.PipelineSettings, a: integer): Engine.PipelineRenderer?
Engine.PipelineSettings = {}

---@enum Engine.Platform
Engine.Platform = {
    Android = 0,
    Ios = 1,
    Windows = 2,
}

---@class Engine.PointerEvent
---@field pointerId integer
---@field position Engine.Vec2
---@field delta Engine.Vec2
---@field pressPosition Engine.Vec2
---@field wheel Engine.Vec2
---@field dragging boolean
---@field hovered Engine.SceneObject?
---@field pressed Engine.SceneObject?
---@field dragged Engine.SceneObject?
---@field pressCamera Engine.Camera?
---@field New fun(): Engine.PointerEvent?
Engine.PointerEvent = {}

---@class Engine.PolygonCollider2D : Engine.Collider2D
---@field points Engine.Vec2[]
Engine.PolygonCollider2D = {}

---@class Engine.Preferences
---@field HasKey fun(a: string): boolean
---@field GetInt fun(a: string, b?: integer): integer
---@field GetString fun(a: string, b?: string): string
---@field SetInt fun(a: string, b: integer)
---@field SetString fun(a: string, b: string)
---@field DeleteKey fun(a: string)
---@field DeleteAll fun()
---@field Save fun()
Engine.Preferences = {}

---@class Engine.Projector : Engine.Component
---@field material Engine.Material?
---@field ignoredLayers integer
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field aspect number
---@field nearPlane number
---@field farPlane number
Engine.Projector = {}

---@class Engine.PropertyBlock
---@field SetFloat fun(self: Engine.PropertyBlock, a: string, b: number)
---@field SetInt fun(self: Engine.PropertyBlock, a: string, b: integer)
---@field SetVector fun(self: Engine.PropertyBlock, a: string, b: Engine.Vec4)
---@field SetColor fun(self: Engine.PropertyBlock, a: string, b: Engine.Color)
---@field SetFloats fun(self: Engine.PropertyBlock, a: string, b: number[])
---@field SetVectors fun(self: Engine.PropertyBlock, a: string, b: Engine.Vec4[])
---@field SetTexture fun(self: Engine.PropertyBlock, a: string, b?: Engine.Texture)
---@field SetBuffer fun(self: Engine.PropertyBlock, a: string, b?: Engine.GpuBuffer)
---@field New fun(): Engine.PropertyBlock?
---@field GetFloat fun(self: Engine.PropertyBlock, a: string): number
---@field GetVector fun(self: Engine.PropertyBlock, a: string): Engine.Vec4
---@field GetColor fun(self: Engine.PropertyBlock, a: string): Engine.Color
---@field GetTexture fun(self: Engine.PropertyBlock, a: string): Engine.Texture?
---@field Has fun(self: Engine.PropertyBlock, a: string): boolean
---@field Clear fun(self: Engine.PropertyBlock)
Engine.PropertyBlock = {}

---@class Engine.Quat
---@field x number
---@field y number
---@field z number
---@field w number
---@field eulerAngles Engine.Vec3 read-only
---@field New fun(a?: number, b?: number, c?: number, d?: number): Engine.Quat
---@field Euler fun(a: number, b: number, c: number): Engine.Quat
---@field AngleAxis fun(a: number, b: Engine.Vec3): Engine.Quat
---@field LookRotation fun(a: Engine.Vec3, b?: Engine.Vec3): Engine.Quat
---@field Slerp fun(a: Engine.Quat, b: Engine.Quat, c: number): Engine.Quat
Engine.Quat = {}

---@class Engine.Random
---@field Seed fun(a: integer)
---@field Range fun(a: number, b: number): number
Engine.Random = {}

---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Texture?
---@field uvRect Engine.Rect
---@field SetNativeSize fun(self: Engine.RawImage)
Engine.RawImage = {}

---@class Engine.Ray
---@field origin Engine.Vec3
---@field direction Engine.Vec3
---@field New fun(a: Engine.Vec3, b: Engine.Vec3): Engine.Ray
---@field PointAt fun(self: Engine.Ray, a: number): Engine.Vec3
Engine.Ray = {}

---@class Engine.RaycastHit
---@field collider Engine.Collider?
---@field point Engine.Vec3
---@field normal Engine.Vec3
---@field distance number
---@field New fun(): Engine.RaycastHit?
Engine.RaycastHit = {}

---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field center Engine.Vec2 read-only
---@field New fun(a: number, b: number, c: number, d: number): Engine.Rect?
---@field Contains fun(self: Engine.Rect, a: Engine.Vec2): boolean
Engine.Rect = {}

---@class Engine.RectTransform : Engine.Transform
---@field anchorMin Engine.Vec2
---@field anchorMax Engine.Vec2
---@field pivot Engine.Vec2
---@field offsetMin Engine.Vec2
---@field offsetMax Engine.Vec2
---@field anchoredPosition Engine.Vec2
---@field sizeDelta Engine.Vec2
---@field anchoredPosition3D Engine.Vec3
---@field rect Engine.Rect read-only
---@field size Engine.Vec2 read-only
---@field FillParent fun(self: Engine.RectTransform)
---@field WorldCorners fun(self: Engine.RectTransform): Engine.Vec3[]
---@field ScreenToLocal fun(self: Engine.RectTransform, a: Engine.Vec2, b?: Engine.Camera): Engine.Vec2?
---@field ContainsScreenPoint fun(self: Engine.RectTransform, a: Engine.Vec2, b?: Engine.Camera): boolean
---@field RebuildLayout fun(self: Engine.RectTransform)
Engine.RectTransform = {}

---@class Engine.RenderStep : Engine.Object
---@field name string
---@field active boolean
---@field EnqueueOnceFor fun(self: Engine.RenderStep, a: Engine.Camera)
Engine.RenderStep = {}

---@class Engine.RenderTexture : Engine.Texture
---@field hasDepth boolean read-only
---@field New fun(a: integer, b: integer, c?: integer): Engine.RenderTexture?
Engine.RenderTexture = {}

---@class Engine.Renderer : Engine.Component
---@field sharedMaterials Engine.Material[]
---@field properties Engine.PropertyBlock
---@field sortingOrder integer
---@field shadowCasting Engine.ShadowCasting
---@field receivesShadows boolean
---@field lightmapIndex integer
---@field lightmapScaleOffset Engine.Vec4
---@field visibilityChanged ScriptEvent read-only
---@field sharedMaterial Engine.Material?
---@field ownMaterial Engine.Material? read-only
---@field ownMaterials Engine.Material[] read-only
---@field bounds Engine.Bounds read-only
---@field isVisible boolean read-only
Engine.Renderer = {}

---@class Engine.Resources
---@field Load fun(a: string, b?: class): Engine.Object?
---@field UnloadAsset fun(a?: Engine.Asset)
---@field UnloadUnusedAssets fun(): Engine.AsyncOperation?
Engine.Resources = {}

---@class Engine.SceneAtmosphere : Engine.Component
Engine.SceneAtmosphere = {}

---@enum Engine.SceneMode
Engine.SceneMode = {
    Single = 0,
    Additive = 1,
}

---@class Engine.SceneObject : Engine.Object
---@field name string
---@field path string read-only
---@field tag string
---@field layer integer
---@field activeSelf boolean read-only
---@field isActive boolean read-only
---@field transform Engine.Transform read-only
---@field parent Engine.SceneObject? read-only
---@field children Engine.SceneObject[] read-only
---@field childCount integer read-only
---@field siblingIndex integer
---@field New fun(a: string, b?: Engine.SceneObject): Engine.SceneObject?
---@field Find fun(a: string): Engine.SceneObject?
---@field FindWithTag fun(a: string): Engine.SceneObject?
---@field SetActive fun(self: Engine.SceneObject, a: boolean)
---@field SetParent fun(self: Engine.SceneObject, a?: Engine.SceneObject, b?: boolean)
---@field Child fun(self: Engine.SceneObject, a: integer): Engine.SceneObject
---@field FindChild fun(self: Engine.SceneObject, a: string): Engine.SceneObject?
---@field AddComponent fun(self: Engine.SceneObject, a: class): Engine.Component?
---@field GetComponent fun(self: Engine.SceneObject, a: class): Engine.Component?
---@field GetComponentInChildren fun(self: Engine.SceneObject, a: class, b?: boolean): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.SceneObject, a: class, b?: boolean): Engine.Component[]
---@field SendMessage fun(self: Engine.SceneObject, a: string, b?: any): boolean
---@field Clone fun(self: Engine.SceneObject, a?: Engine.SceneObject): Engine.SceneObject?
---@field KeepAcrossScenes fun(self: Engine.SceneObject)
---@field DestroyAfter fun(self: Engine.SceneObject, a: number)
Engine.SceneObject = {}

---@class Engine.Scenes
---@field current string static read-only
---@field Load fun(a: string, b?: Engine.SceneMode): Engine.AsyncOperation?
---@field Unload fun(a: string): Engine.AsyncOperation?
---@field IsLoaded fun(a: string): boolean
Engine.Scenes = {}

---@class Engine.Screen
---@field width integer static read-only
---@field height integer static read-only
---@field safeArea Engine.Rect static read-only
---@field orientation Engine.ScreenOrientation static
---@field keepsAwake boolean static
Engine.Screen = {}

---@enum Engine.ScreenMatch
Engine.ScreenMatch = {
    WidthOrHeight = 0,
    Expand = 1,
    Shrink = 2,
}

---@enum Engine.ScreenOrientation
Engine.ScreenOrientation = {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
}

---@class Engine.ScreenScaler : Engine.UiComponent
---@field referenceSize Engine.Vec2
---@field matchMode Engine.ScreenMatch
---@field match number
Engine.ScreenScaler = {}

---@class Engine.ScrollArea : Engine.UiComponent
---@field content Engine.RectTransform?
---@field viewport Engine.RectTransform?
---@field horizontal boolean
---@field vertical boolean
---@field limit Engine.ScrollLimit
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field wheelStep number
---@field velocity Engine.Vec2
---@field normalizedPosition Engine.Vec2
---@field horizontalPosition number
---@field verticalPosition number
---@field onValueChanged ScriptEvent read-only
---@field StopMovement fun(self: Engine.ScrollArea)
Engine.ScrollArea = {}

---@enum Engine.ScrollLimit
Engine.ScrollLimit = {
    None = 0,
    Elastic = 1,
    Clamped = 2,
}

---@class Engine.Shader : Engine.Asset
---@field isSupported boolean read-only
---@field passCount integer read-only
---@field Find fun(a: string): Engine.Shader?
Engine.Shader = {}

---@class Engine.ShaderGlobals
---@field properties Engine.PropertyBlock static read-only
---@field SetKeyword fun(a: string, b: boolean)
---@field HasKeyword fun(a: string): boolean
Engine.ShaderGlobals = {}

---@enum Engine.ShadowCasting
Engine.ShadowCasting = {
    Off = 0,
    On = 1,
    TwoSided = 2,
    ShadowsOnly = 3,
}

---@class Engine.ShadowEffect : Engine.VertexEffect
---@field effectColor Engine.Color
---@field effectDistance Engine.Vec2
---@field useGraphicAlpha boolean
Engine.ShadowEffect = {}

---@class Engine.SimpleDownload
---@field url string read-only
---@field isDone boolean read-only
---@field progress number read-only
---@field error string read-only
---@field bytes string read-only
---@field text string read-only
---@field New fun(a: string): Engine.SimpleDownload?
---@field Dispose fun(self: Engine.SimpleDownload)
Engine.SimpleDownload = {}

---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field sharedMesh Engine.Mesh?
---@field bones Engine.Transform[]
---@field rootBone Engine.Transform?
---@field BakeMesh fun(self: Engine.SkinnedMeshRenderer, a: Engine.Mesh)
Engine.SkinnedMeshRenderer = {}

---@class Engine.Slider : Engine.Control
---@field fill Engine.RectTransform?
---@field handle Engine.RectTransform?
---@field direction Engine.SliderDirection
---@field wholeNumbers boolean
---@field minValue number
---@field maxValue number
---@field value number
---@field normalizedValue number read-only
---@field onValueChanged ScriptEvent read-only
---@field SetValueSilently fun(self: Engine.Slider, a: number)
Engine.Slider = {}

---@enum Engine.SliderDirection
Engine.SliderDirection = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---@class Engine.SphereCollider : Engine.Collider
---@field radius number
Engine.SphereCollider = {}

---@class Engine.SpringBone : Engine.Component
---@field tip Engine.Transform?
---@field stiffness number
---@field drag number
---@field gravity Engine.Vec3
---@field forceUpdate boolean
Engine.SpringBone = {}

---@class Engine.Sprite : Engine.Asset
---@field texture Engine.Texture?
---@field alphaTexture Engine.Texture?
---@field rect Engine.Rect
---@field border Engine.Vec4
---@field pivot Engine.Vec2
---@field pixelsPerUnit number
---@field atlasTag string
---@field New fun(a?: Engine.Texture, b?: Engine.Rect, c?: Engine.Vec4): Engine.Sprite?
Engine.Sprite = {}

---@class Engine.SpriteAtlas : Engine.Asset
---@field sprites table<string, Engine.Sprite> read-only
---@field GetSprite fun(self: Engine.SpriteAtlas, a: string): Engine.Sprite?
Engine.SpriteAtlas = {}

---@class Engine.StaticBatch : Engine.Component
---@field CombineBelow fun(a: Engine.SceneObject)
---@field Combine fun(a: Engine.SceneObject[], b?: Engine.SceneObject)
Engine.StaticBatch = {}

---@class Engine.SystemInfo
---@field language Engine.SystemLanguage static read-only
---@field languageName string static read-only
---@field network Engine.NetworkKind static read-only
---@field deviceModel string static read-only
---@field deviceId string static read-only
---@field operatingSystem string static read-only
---@field processorType string static read-only
---@field processorCount integer static read-only
---@field memoryMegabytes integer static read-only
Engine.SystemInfo = {}

---@enum Engine.SystemLanguage
Engine.SystemLanguage = {
    Unknown = -1,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
}

---@class Engine.Template : Engine.Asset
---@field root Engine.SceneObject? read-only
---@field Instantiate fun(self: Engine.Template, a?: Engine.SceneObject): Engine.SceneObject?
Engine.Template = {}

---@class Engine.TextAsset : Engine.Asset
---@field bytes string read-only
---@field text string read-only
---@field New fun(a: string): Engine.TextAsset?
Engine.TextAsset = {}

---@class Engine.TextLabel : Engine.Graphic
---@field text string
---@field font Engine.Font?
---@field fontSize integer
---@field fontStyle Engine.FontStyle
---@field lineSpacing number
---@field richText boolean
---@field alignment Engine.Alignment
---@field horizontalOverflow Engine.HorizontalOverflow
---@field verticalOverflow Engine.VerticalOverflow
---@field bestFit boolean
---@field minSize integer
---@field maxSize integer
---@field preferredWidth number read-only
---@field preferredHeight number read-only
Engine.TextLabel = {}

---@class Engine.Texture : Engine.Asset
---@field white Engine.Texture? static read-only
---@field black Engine.Texture? static read-only
---@field width integer read-only
---@field height integer read-only
---@field format Engine.TextureFormat read-only
---@field filter Engine.TextureFilter
---@field wrap Engine.TextureWrap
---@field New fun(a: integer, b: integer): Engine.Texture?
---@field GetPixel fun(self: Engine.Texture, a: integer, b: integer): Engine.Color
---@field SetPixel fun(self: Engine.Texture, a: integer, b: integer, c: Engine.Color)
---@field SetRawData fun(self: Engine.Texture, a: string)
---@field EncodePng fun(self: Engine.Texture): string
Engine.Texture = {}

---@enum Engine.TextureFilter
Engine.TextureFilter = {
    Point = 0,
    Bilinear = 1,
}

---@enum Engine.TextureFormat
Engine.TextureFormat = {
    Rgba8 = 0,
    Alpha8 = 1,
    Astc6x6 = 2,
    RgbaHalf = 3,
    Depth = 4,
    ShadowMap = 5,
}

---@enum Engine.TextureWrap
Engine.TextureWrap = {
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
}

---@class Engine.Time
---@field now number static read-only
---@field delta number static read-only
---@field unscaledNow number static read-only
---@field unscaledDelta number static read-only
---@field realNow number static read-only
---@field frameCount integer static read-only
---@field scale number static
---@field fixedDelta number static
Engine.Time = {}

---@class Engine.Toggle : Engine.Control
---@field checkGraphic Engine.Graphic?
---@field group Engine.ToggleGroup?
---@field isOn boolean
---@field onValueChanged ScriptEvent read-only
---@field SetIsOnSilently fun(self: Engine.Toggle, a: boolean)
Engine.Toggle = {}

---@class Engine.ToggleGroup : Engine.UiComponent
---@field allowSwitchOff boolean
---@field chosen Engine.Toggle? read-only
---@field SwitchAllOff fun(self: Engine.ToggleGroup)
Engine.ToggleGroup = {}

---@class Engine.Tonemapping : Engine.VolumeOverride
---@field mode Engine.TonemappingMode
Engine.Tonemapping = {}

---@enum Engine.TonemappingMode
Engine.TonemappingMode = {
    None = 0,
    Neutral = 1,
    Filmic = 2,
}

---@class Engine.Touch
---@field fingerId integer
---@field position Engine.Vec2
---@field delta Engine.Vec2
---@field phase Engine.TouchPhase
Engine.Touch = {}

---@enum Engine.TouchPhase
Engine.TouchPhase = {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Cancelled = 4,
}

---@enum Engine.TrackChannel
Engine.TrackChannel = {
    Position = 0,
    Rotation = 1,
    Scale = 2,
}

---@enum Engine.TrackInterpolation
Engine.TrackInterpolation = {
    Step = 0,
    Linear = 1,
    Cubic = 2,
}

---@class Engine.TrailRenderer : RibbonRenderer
---@field time number
---@field minVertexDistance number
---@field emitting boolean
---@field Clear fun(self: Engine.TrailRenderer)
Engine.TrailRenderer = {}

---@class Engine.Transform : Engine.Component
---@field localPosition Engine.Vec3
---@field localRotation Engine.Quat
---@field localScale Engine.Vec3
---@field localEulerAngles Engine.Vec3
---@field position Engine.Vec3
---@field rotation Engine.Quat
---@field eulerAngles Engine.Vec3
---@field worldScale Engine.Vec3 read-only
---@field right Engine.Vec3 read-only
---@field up Engine.Vec3 read-only
---@field forward Engine.Vec3
---@field parent Engine.Transform? read-only
---@field SetParent fun(self: Engine.Transform, a?: Engine.Transform, b?: boolean)
---@field FindChild fun(self: Engine.Transform, a: string): Engine.Transform?
---@field PointToWorld fun(self: Engine.Transform, a: Engine.Vec3): Engine.Vec3
---@field PointToLocal fun(self: Engine.Transform, a: Engine.Vec3): Engine.Vec3
---@field MoveLocally fun(self: Engine.Transform, a: Engine.Vec3)
---@field TurnLocally fun(self: Engine.Transform, a: Engine.Vec3)
---@field TurnAround fun(self: Engine.Transform, a: Engine.Vec3, b: Engine.Vec3, c: number)
---@field LookAt fun(self: Engine.Transform, a: Engine.Vec3, b?: Engine.Vec3)
Engine.Transform = {}

---@enum Engine.Transition
Engine.Transition = {
    None = 0,
    Tint = 1,
}

---@class Engine.Tween : Engine.Object
---@field SetEase fun(self: Engine.Tween, a: Engine.Ease)
---@field SetDelay fun(self: Engine.Tween, a: number)
---@field SetRepeatCount fun(self: Engine.Tween, a: integer)
---@field SetPingPong fun(self: Engine.Tween)
---@field SetOnComplete fun(self: Engine.Tween, a?: function)
Engine.Tween = {}

---@class Engine.UiComponent : Engine.Component
---@field rectTransform Engine.RectTransform read-only
---@field rootCanvas Engine.Canvas? read-only
Engine.UiComponent = {}

---@class Engine.UiMesh
---@field triangleStream Engine.UiVertex[]
---@field New fun(): Engine.UiMesh?
Engine.UiMesh = {}

---@class Engine.UiVertex
---@field position Engine.Vec3
---@field color Engine.Color32
---@field uv0 Engine.Vec2
---@field uv1 Engine.Vec2
Engine.UiVertex = {}

---@class Engine.Vec2
---@field x number
---@field y number
---@field length number read-only
---@field normalized Engine.Vec2 read-only
---@field Lerp fun(a: Engine.Vec2, b: Engine.Vec2, c: number): Engine.Vec2
---@field negate fun(self: Engine.Vec2): Engine.Vec2
---@field ToString fun(self: Engine.Vec2): string
---@field Dot fun(a: Engine.Vec2, b: Engine.Vec2): number
---@field Distance fun(a: Engine.Vec2, b: Engine.Vec2): number
---@field New fun(a?: number, b?: number): Engine.Vec2?
Engine.Vec2 = {}

---@class Engine.Vec3
---@field x number
---@field y number
---@field length number read-only
---@field z number
---@field normalized Engine.Vec3 read-only
---@field Lerp fun(a: Engine.Vec3, b: Engine.Vec3, c: number): Engine.Vec3
---@field negate fun(self: Engine.Vec3): Engine.Vec3
---@field ToString fun(self: Engine.Vec3): string
---@field Dot fun(a: Engine.Vec3, b: Engine.Vec3): number
---@field Distance fun(a: Engine.Vec3, b: Engine.Vec3): number
---@field New fun(a?: number, b?: number, c?: number): Engine.Vec3?
---@field Cross fun(a: Engine.Vec3, b: Engine.Vec3): Engine.Vec3
---@field Angle fun(a: Engine.Vec3, b: Engine.Vec3): number
Engine.Vec3 = {}

---@class Engine.Vec4
---@field x number
---@field y number
---@field length number read-only
---@field z number
---@field w number
---@field Lerp fun(a: Engine.Vec4, b: Engine.Vec4, c: number): Engine.Vec4
---@field negate fun(self: Engine.Vec4): Engine.Vec4
---@field ToString fun(self: Engine.Vec4): string
---@field Dot fun(a: Engine.Vec4, b: Engine.Vec4): number
---@field Distance fun(a: Engine.Vec4, b: Engine.Vec4): number
---@field New fun(a?: number, b?: number, c?: number, d?: number): Engine.Vec4?
Engine.Vec4 = {}

---@class Engine.VertexEffect : Engine.UiComponent
Engine.VertexEffect = {}

---@class Engine.VerticalLayoutGroup : Engine.LinearLayoutGroup
Engine.VerticalLayoutGroup = {}

---@enum Engine.VerticalOverflow
Engine.VerticalOverflow = {
    Truncate = 0,
    Overflow = 1,
}

---@class Engine.VoiceChat
---@field Upload fun(a: string)
---@field Download fun(a: string, b: string)
---@field Play fun(a: string)
---@field Recognize fun(a: string)
---@field Translate fun(a: string)
---@field EnterRoom fun(a: string)
---@field ExitRoom fun()
Engine.VoiceChat = {}

---@class Engine.Volume : Engine.Component
---@field sharedProfile Engine.VolumeProfile?
---@field priority number
---@field weight number
---@field isGlobal boolean
---@field size Engine.Vec3
---@field blendDistance number
---@field ownProfile Engine.VolumeProfile? read-only
Engine.Volume = {}

---@class Engine.VolumeOverride : Engine.Object
---@field active boolean
---@field IsActive fun(self: Engine.VolumeOverride): boolean
---@field SetAllOverridden fun(self: Engine.VolumeOverride, a: boolean)
---@field IsOverridden fun(self: Engine.VolumeOverride, a: string): boolean
---@field SetOverridden fun(self: Engine.VolumeOverride, a: string, b: boolean)
Engine.VolumeOverride = {}

---@class Engine.VolumeProfile : Engine.Asset
---@field overrides Engine.VolumeOverride[] read-only
---@field New fun(): Engine.VolumeProfile?
---@field Find fun(self: Engine.VolumeProfile, a: class): Engine.VolumeOverride?
---@field FindOrAdd fun(self: Engine.VolumeProfile, a: class): Engine.VolumeOverride?
---@field Copy fun(self: Engine.VolumeProfile): Engine.VolumeProfile?
Engine.VolumeProfile = {}

---@class Engine.WebForm
---@field New fun(): Engine.WebForm?
---@field AddField fun(self: Engine.WebForm, a: string, b: string)
---@field AddField fun(self: Engine.WebForm, a: string, b: integer)
---@field Encode fun(self: Engine.WebForm): string
Engine.WebForm = {}

---@class Engine.WebRequest : Engine.AsyncOperation
---@field url string read-only
---@field result Engine.WebResult read-only
---@field succeeded boolean read-only
---@field status integer read-only
---@field error string read-only
---@field downloadedBytes integer read-only
---@field bytes string read-only
---@field text string read-only
---@field Get fun(a: string): Engine.WebRequest?
---@field Post fun(a: string, b: Engine.WebForm): Engine.WebRequest?
---@field PostBytes fun(a: string, b: string): Engine.WebRequest?
---@field SetHeader fun(self: Engine.WebRequest, a: string, b: string)
---@field SetTimeout fun(self: Engine.WebRequest, a: integer)
---@field SaveTo fun(self: Engine.WebRequest, a: string)
---@field StreamTo fun(self: Engine.WebRequest, a?: DownloadHandler)
---@field Send fun(self: Engine.WebRequest): Engine.WebRequest?
---@field Abort fun(self: Engine.WebRequest)
Engine.WebRequest = {}

---@enum Engine.WebResult
Engine.WebResult = {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    HandlerError = 4,
}

---@class Engine.WorldText : Engine.Renderer
---@field text string
---@field font Engine.Font?
---@field size number
---@field color Engine.Color
Engine.WorldText = {}

---@enum Engine.WrapMode
Engine.WrapMode = {
    Default = 0,
    Once = 1,
    Loop = 2,
    PingPong = 3,
    ClampForever = 4,
}

---@class EventAnimation : Engine.Component
---@field AnimationMessage fun(self: EventAnimation, a?: any)
EventAnimation = {}

---@class EventCollision : Engine.Component
EventCollision = {}

---@class EventCollision2D : Engine.Component
EventCollision2D = {}

---@class EventManagerAgent
---@field addEventListener fun(a: integer, b: function, c: integer): integer
---@field removeEventListener fun(a: integer, b: integer, c: integer)
---@field dispatchEvent fun(a: integer)
---@field dispatchEvent fun(a: integer, b?: any)
---@field dispatchEvent fun(a: integer, b?: any, c?: any)
---@field dispatchEvent fun(a: integer, b?: any, c?: any, d?: any)
EventManagerAgent = {}

---@enum EventName
EventName = {
    LoginStart = 6,
    LoadLoginViewComplete = -10,
    SpriteAtlasCallback = -12,
    AnimationMessage = -14,
    CollisionEnter = -15,
    CollisionExit = -16,
    CollisionStay = -17,
    CollisionEnter2D = -18,
    CollisionExit2D = -19,
    CollisionStay2D = -20,
    TriggerEnter = -21,
    TriggerExit = -22,
    TriggerStay = -23,
    TriggerEnter2D = -24,
    TriggerExit2D = -25,
    TriggerStay2D = -26,
    ParseCommandLineArgs = -11,
    ExcuteCustomCommand = -13,
    GameLoop = 3,
    GameLoopLaterUpdate = 4,
    RequestDownloadAssetBundle = 799,
}

---@class ExtendedImage : Engine.Image
---@field rotate boolean
---@field m_OverrideSprite Engine.Sprite?
---@field overrideSprite Engine.Sprite?
---@field m_EventAlphaThreshold number
---@field alphaTex Engine.Texture?
---@field useETCAlpha boolean
---@field material Engine.Material?
---@field hasBorder boolean read-only
---@field pixelsPerUnit number read-only
---@field m_Sprite Engine.Sprite?
---@field m_Type Engine.ImageType
---@field m_PreserveAspect boolean
---@field m_FillCenter boolean
---@field m_FillMethod Engine.FillMethod
---@field m_FillAmount number
---@field m_FillClockwise boolean
---@field m_FillOrigin integer
---@field minWidth number read-only
---@field preferredWidth number read-only
---@field flexibleWidth number read-only
---@field minHeight number read-only
---@field preferredHeight number read-only
---@field flexibleHeight number read-only
---@field layoutPriority integer read-only
---@field IsSetToRotate fun(self: ExtendedImage, a: string): boolean
---@field SetSpritePivot fun(self: ExtendedImage)
---@field ApplySpriteData fun(self: ExtendedImage)
---@field IsRaycastLocationValid fun(self: ExtendedImage, a: Engine.Vec2, b?: Engine.Camera): boolean
ExtendedImage = {}

---@enum ExtendedImage.Origin180
ExtendedImage.Origin180 = {
    Bottom = 0,
    Left = 1,
    Top = 2,
    Right = 3,
}

---@enum ExtendedImage.Origin360
ExtendedImage.Origin360 = {
    Bottom = 0,
    Right = 1,
    Top = 2,
    Left = 3,
}

---@enum ExtendedImage.Origin90
ExtendedImage.Origin90 = {
    BottomLeft = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 3,
}

---@enum ExtendedImage.OriginHorizontal
ExtendedImage.OriginHorizontal = {
    Left = 0,
    Right = 1,
}

---@enum ExtendedImage.OriginVertical
ExtendedImage.OriginVertical = {
    Bottom = 0,
    Top = 1,
}

---@class FacingRenderer : Engine.Renderer
---@field BakeMesh fun(self: FacingRenderer, a: Engine.Mesh, b: Engine.Camera)

---@class FilterSettings

---@class FlyCam : Engine.Component

---@class FollowRotation : Engine.Component
---@field target Engine.Transform?
FollowRotation = {}

---@class FontFile

---@class ForceTargetFrameRate : Engine.Component
---@field targetFrameRate number
ForceTargetFrameRate = {}

---@class FpsCounter : Engine.Component

---@class FrameHooks : Engine.Component

---@class GalleryAgent
---@field CheckPermission fun(a: Engine.GalleryAccess, b: Engine.MediaType): Engine.GalleryPermission
---@field RequestPermission fun(a: Engine.GalleryAccess, b: Engine.MediaType): Engine.GalleryPermission
---@field OpenSettings fun()
---@field SaveImageToGallery fun(a: string, b: string, c: string, d?: function): Engine.GalleryPermission
---@field SaveImageToGallery fun(a: Engine.Texture, b: string, c: string, d?: function): Engine.GalleryPermission
---@field GetImageFromGallery fun(a?: function, b?: string, c?: string): Engine.GalleryPermission
---@field GetVideoFromGallery fun(a?: function, b?: string, c?: string): Engine.GalleryPermission
---@field GetAudioFromGallery fun(a?: function, b?: string, c?: string): Engine.GalleryPermission
---@field GetMixedMediaFromGallery fun(a: function, b: Engine.MediaType, c?: string): Engine.GalleryPermission
---@field GetImagesFromGallery fun(a?: function, b?: string, c?: string): Engine.GalleryPermission
---@field IsMediaPickerBusy fun(): boolean
---@field LoadImageAtPath fun(a: string, b?: integer, c?: boolean, d?: boolean, e?: boolean): Engine.Texture?
---@field LoadImageAtPathAsync fun(a: string, b?: integer, c?: boolean, d?: boolean, e?: boolean, f?: function)
GalleryAgent = {}

---@class GameCenterSDK : Engine.Component
---@field GameCenterState boolean
---@field loginCallbackEvent function?
---@field reportScoreCallBackEvent function?
---@field reportProgressCallbackEvent function?
---@field achievementsLoadCallbackEvent function?
---@field achievementsDesLoadCallbackEvent function?
---@field InitGameCenter fun(self: GameCenterSDK)
---@field ShowAchievementsUI fun(self: GameCenterSDK)
---@field ShowLeaderboardUI fun(self: GameCenterSDK)
---@field ReportScore fun(self: GameCenterSDK, a: integer, b: string)
---@field ReportProgress fun(self: GameCenterSDK, a: number, b: string)
---@field LoadAchievements fun(self: GameCenterSDK)
---@field LoadAchievementDes fun(self: GameCenterSDK)
GameCenterSDK = {}

---@class GameSetting
---@field Develop integer static read-only
---@field DevelopEnv string static read-only
---@field version string static read-only
---@field OS string static read-only
---@field type string static read-only
---@field language string static read-only
---@field channel string static read-only
---@field name string static read-only
---@field gameVersion integer static read-only
---@field versionCode integer static read-only
---@field soCode integer static read-only
---@field bundleId string static read-only
---@field region string static read-only
---@field assetNameKey string static read-only
---@field EncryptOffset integer static read-only
---@field verifyDate string static read-only
---@field verifyTotalHour integer static read-only
---@field loadingTexture Engine.Object? static read-only
---@field isMicroend boolean static read-only
---@field isPublishEXE boolean static read-only
---@field isUpdate boolean static read-only
---@field showLog boolean static read-only
---@field showFPS boolean static read-only
---@field showReporter boolean static read-only
---@field payOpenUrl boolean static read-only
---@field isOnlyObfuAssetName boolean static read-only
---@field loadProfilerPlugin boolean static read-only
---@field isChangeAssetRoot boolean static read-only
---@field isFullPack boolean static read-only
---@field showUserCenter boolean static read-only
---@field showVideo boolean static read-only
---@field isUseRandomWord boolean static read-only
---@field isGameLuaSDK boolean static read-only
---@field isUseAPM boolean static read-only
---@field isNewVoiceService boolean static read-only
---@field isUseRopeGame boolean static read-only
---@field isSmallPackage boolean static read-only
---@field isProfilerBuild boolean static read-only
---@field isH5SmallPackage boolean static read-only
---@field initText string? static read-only
---@field crashReportAppId string static read-only
---@field isOpenHMDownload boolean static read-only
---@field localization string static read-only
---@field isNewVoiceChat boolean static read-only
---@field isShowMobileNetworkTip boolean static read-only
GameSetting = {}

---@class GameSocketClient
---@field NowBuff ByteBuffer? static
---@field debug_nohandler integer
---@field isConnect boolean read-only
---@field sendNum integer read-only
---@field GetInstance fun(): GameSocketClient?
---@field GetIP fun(a: string): string
---@field SetCallBackFunc fun(self: GameSocketClient, a?: function, b?: function)
---@field connect fun(self: GameSocketClient, a: string, b: integer)
---@field SendMessage fun(self: GameSocketClient, a: integer, b?: ByteBuffer)
---@field updateMSG fun(self: GameSocketClient)
---@field dispatchMsgByLua fun(self: GameSocketClient, a: integer, b: string)
---@field Closed fun(self: GameSocketClient)
---@field resetSocket fun(self: GameSocketClient, a: Engine.AddressFamily)
GameSocketClient = {}

---@enum GameSocketClient.ErrorCode
GameSocketClient.ErrorCode = {
    None = -1,
    ConnectSuccess = 0,
    ConnectFailed = 1,
    ConnectException = 2,
    ReceiveFailed = 6,
    ReceiveException = 7,
    ReceiveErrorCmd = 8,
    SendMessageFailed = 11,
    SendMessageException = 12,
    UpdateMsgOverFlow = 16,
    UpdateMsgOverFlow2 = 17,
}

---@class GameURL
---@field data Json? static
---@field pcData Json? static
---@field getURL string static
---@field getINITIP string static
---@field gameId string static
---@field getURL2 string static
---@field inNet string static
---@field inApk string static
---@field outNet string static
---@field outApk string static
---@field outNet_wd string static
---@field outApk_wd string static
---@field outNet_wd2 string static
---@field outApk_wd2 string static
---@field cdn string static
---@field apk string static
---@field phpLossURL string static
---@field getVerifyInit string static
---@field isVerify boolean static
---@field verifyUseFormal boolean static
---@field pingIp string? static
---@field MultiLangMap string static
---@field AvailableLanguage string static
---@field Language2Local string static
GameURL = {}

---@class GetRequest
---@field GetUrl fun(self: GetRequest): string
---@field GetFilePath fun(self: GetRequest): string
---@field GetFileSize fun(self: GetRequest): integer
---@field GetId fun(self: GetRequest): integer
---@field GetName fun(self: GetRequest): string

---@class Gradient : Engine.VertexEffect
---@field topColor Engine.Color32
---@field bottomColor Engine.Color32
---@field ModifyMesh fun(self: Gradient, a: Engine.UiMesh)
Gradient = {}

---@class GrassBendRenderer : Engine.Component
---@field VECTOR_MAP_PARAM any constant
---@field VECTOR_UV_PARAM any constant
---@field TexelsPerMeter any constant
---@field neutralVector Engine.Color static read-only
---@field m_instance GrassBendRenderer? static read-only
---@field GrassBenders table<LayerType, GrassBender[]> static read-only
---@field BenderLayer GrassBender[] static read-only
---@field benderCount integer static read-only
---@field rendererIndex integer
---@field waterMaterials Engine.Renderer[]
---@field grassMaterials Engine.Material[]
---@field renderLayer integer
---@field renderExtends number
---@field resolution integer
---@field followTarget Engine.Transform?
---@field needFollow boolean
---@field debug boolean
---@field followSceneCamera boolean
---@field vectorRT Engine.RenderTexture?
---@field renderCam Engine.Camera?
---@field m_resolution integer
---@field actualFollowTarget Engine.Transform?
---@field targetPosition Engine.Vec3
---@field bounds Engine.Bounds
---@field uv Engine.Vec4
---@field frustrumPlanes Engine.Frustum
---@field m_isInit boolean
---@field GetInstance fun(): GrassBendRenderer?
---@field RegisterBender fun(a: GrassBender)
---@field UnRegisterBender fun(a: GrassBender)
---@field CalculateResolution fun(a: number): integer
---@field Init fun(self: GrassBendRenderer)
GrassBendRenderer = {}

---@class GrassBender : Engine.Component
---@field GRADIENT_ACCURACY any constant
---@field benderType BenderType
---@field sortingLayer LayerType
---@field alphaBlending boolean
---@field strengthOverLifetime Engine.Curve
---@field meshRenderer Engine.MeshRenderer?
---@field lineRenderer Engine.LineRenderer?
---@field trailRenderer Engine.TrailRenderer?
---@field trailAccuracy number
---@field trailLifetime number
---@field trailRadius number
---@field widthOverLifetime Engine.Curve
---@field particleSystem Engine.ParticleSystem?
---@field particleRenderer Engine.ParticleRenderer?
---@field hasParticleTrails boolean
---@field checkInterval number
---@field layer integer
---@field heightOffset number
---@field strength number
---@field pushStrength number
---@field scaleMultiplier number
---@field SwitchLayer fun(self: GrassBender, a: LayerType)
---@field SwitchBenderType fun(self: GrassBender, a: BenderType)
GrassBender = {}

---@class GrassInstanceVolume : Engine.Component
---@field grassMesh Engine.Mesh?
---@field grassMaterial Engine.Material?
---@field matrices Engine.Mat4[]
---@field mode Engine.ShadowCasting
---@field Bounds Engine.Bounds
---@field Size number
---@field MaxLod integer
---@field ScreenRelativeTransitionHeight number[]
---@field InstanceLevel number
---@field SetLODS fun(self: GrassInstanceVolume, a: integer, b?: Engine.Frustum)
GrassInstanceVolume = {}

---@enum GrassMode
GrassMode = {
    Middle = 1,
    High = 2,
}

---@class HMDownloadCallback

---@class HeightFogSetting : Engine.Component
---@field fogColor Engine.Color
---@field fogStartDistance number
---@field fogEndDistance number
---@field fogHeightStart number
---@field fogHeightEnd number
---@field fogHeightScale number
---@field directionalIntensity number
---@field directionalColor Engine.Color
---@field directionalScale number
---@field directionalPower number
HeightFogSetting = {}

---@class HouseTop : Engine.Component
---@field rendererList Engine.Renderer[]
---@field showList Engine.SceneObject[]
---@field showType ShowType
HouseTop = {}

---@class HrefClickEvent
---@field New fun(): HrefClickEvent?
---@field Add fun(self: HrefClickEvent, a?: function)
---@field Remove fun(self: HrefClickEvent, a?: function)
---@field Clear fun(self: HrefClickEvent)
HrefClickEvent = {}

---@class HttpUtil
---@field connectionLimit any constant
---@field buffSize any constant
---@field TimeOut integer static
---@field ReadWriteTimeOut integer static
---@field IsStop boolean static
---@field ThreadDownloadFile fun(a: string, b: string, c?: function, d?: function)
---@field NewThreadDownloadFile fun(a: string, b: string, c: string, d?: function, e?: function)
---@field StopLuaDownloadThread fun()
---@field LuaDownloadFile fun(a: HttpUtil.DownLoadInfo)
---@field ReceiveData fun(a: string, b: string, c?: ThreadCallBack): integer
---@field SaveFileAndEqualsMD5 fun(a: string, b: string, c: string): boolean
---@field InitRequestInfo fun(a: Engine.HttpStreamRequest)
---@field PopByteData fun(): ByteCacheStruct?
---@field PushByteData fun(a?: ByteCacheStruct)
---@field CreateThreadCallBack fun(a: integer, b: function, c: integer): ThreadCallBack?
---@field UpdateProgressCallback fun(a: ThreadCallBack, b: integer, c: integer, d?: boolean)
---@field FileDelelte fun(a: string)
HttpUtil = {}

---@class HttpUtil.DownLoadInfo
---@field StrFileName string
---@field FileDownloadUrl string
---@field md5 string
---@field AppendSizeNotify function?
---@field FinishCb function?
---@field New fun(): HttpUtil.DownLoadInfo?
HttpUtil.DownLoadInfo = {}

---@class IDClassification : Engine.Component
---@field classicID integer
---@field SetClassicID fun(self: IDClassification, a: integer)
IDClassification = {}

---@enum InCameraRectGOCullingEnum
InCameraRectGOCullingEnum = {
    AlphaTransport = 1,
    CloseDistance = 2,
    ext1 = 3,
    ext2 = 4,
    ext3 = 5,
}

---@class InCameraRectGOCullingType : Engine.Component
---@field cullingType InCameraRectGOCullingEnum
InCameraRectGOCullingType = {}

---@class InputFieldChecker : Engine.Component

---@class InstancedIndirectGrassRenderer : Engine.Component
---@field maxDepth integer
---@field drawGizmosDepth integer
---@field _grassPositionInfoList Engine.Vec4[]
---@field m_bounds Engine.Bounds
---@field maxFadeDistance number
---@field cullingComputeShader Engine.ComputeShader?
---@field grassMesh Engine.Mesh?
---@field grassMaterial Engine.Material?
---@field cullingTree CullingTreeNode?
---@field m_ccs Engine.ComputeShader?
---@field instanceGrassMesh Engine.Mesh?
---@field instanceGrassMaterial Engine.Material?
---@field allInstancesPositionInfoBuffer Engine.GpuBuffer?
---@field visibleInstancesIDBuffer Engine.GpuBuffer?
---@field outputVisibleInstancesIDBuffer Engine.GpuBuffer?
---@field argsBuffer Engine.GpuBuffer?
---@field argsBufferArr integer[]
---@field m_csThreadGroupSize number
---@field isInit boolean
---@field m_MainCamera Engine.Camera?
---@field m_cameraOriginalFarPlane number
---@field m_cameraFrustumPlanes Engine.Frustum
---@field m_visibleIDList integer[]
---@field isDoRender boolean
---@field RuntimeInit fun(self: InstancedIndirectGrassRenderer)
---@field SetMaxDistance fun(self: InstancedIndirectGrassRenderer, a: number)
InstancedIndirectGrassRenderer = {}

---@class Json
---@field count integer read-only
---@field text string read-only
---@field Get fun(self: Json, a: string): Json
---@field Get fun(self: Json, a: integer): Json
---@field ToString fun(self: Json): string

---@class JsonAgent
---@field Parse fun(a: string): JsonNode
---@field Node fun(a: JsonNode, b: string): JsonNode?
---@field Node fun(a: JsonNode, b: integer): JsonNode?
---@field Value fun(a: JsonNode, b: string): string
---@field Value fun(a: JsonNode, b: integer): string
---@field Count fun(a?: JsonNode): integer
---@field CreateJsonClass fun(): JsonNode
---@field WriteJsonClass fun(a: JsonNode, b: string, c: string)
---@field WriteJsonClass fun(a: JsonNode, b: string, c: integer)
---@field WriteJsonClass fun(a: JsonNode, b: string, c: boolean)
---@field JsonClassToString fun(a: JsonNode): string
JsonAgent = {}

---@class JsonNode
---@field ToString fun(self: JsonNode): string

---@class Keyframe
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number

---@enum LANG_UPDATE_STATE
LANG_UPDATE_STATE = {
    NO_UPDATE = 0,
    CREATE_UPDATE = 1,
    ENABLE_UPDATE = 2,
}

---@class Lang
---@field SaveLanguageKey string static
---@field CurrentLang string static
---@field DefaultLang string static
---@field CsLangRootPath string static
---@field IsLocalLanguage boolean static
---@field NS string static
---@field csDic table<integer, string> static
---@field uiDic table<integer, string> static
---@field Index2Lang table<string, string> static
---@field Lang2Index table<string, string> static
---@field Index2Local table<string, string> static
---@field AvailableLang string[] static
---@field InitLanguageMap fun(a: string)
---@field InitLang2LocalList fun(a: string)
---@field InitAvailableLangList fun(a: string)
---@field GetLanguageLocalDesc fun(a: string): string
---@field ConvertSystemLanguageToCode fun(a: Engine.SystemLanguage): string
---@field CheckLanguage fun(a: string): string
---@field GetSaveLanguage fun(): string
---@field SetLanguage fun(a: string)
---@field SwitchLanguage fun(a: string)
---@field SwitchLang fun(a: integer, b: string)
---@field InitUILang fun(a?: Engine.TextAsset)
---@field Get fun(a: integer): string
---@field GetUI fun(a: integer): string
---@field ReleaseCacheInfo fun()
Lang = {}

---@class Launch : Engine.Component

---@enum LayerType
LayerType = {
    Water = 0,
    GrassFire = 1,
    GrassWind = 2,
}

---@enum LightAttenuationOp
LightAttenuationOp = {
    AttenuationAdd = 0,
    AttenuationMax = 1,
}

---@class LogConsole : Engine.Component

---@class LookAtCamera : Engine.Component
---@field LookCam fun(self: LookAtCamera)
LookAtCamera = {}

---@class LoopScrollRectController : Engine.Component
---@field cellSize Engine.Vec2
---@field cellOffset Engine.Vec2
---@field padding Engine.Vec2
---@field numberOfColumns integer
---@field adapationType AdapationType
---@field isInit boolean
---@field waitFrameFlag integer
---@field Init fun(self: LoopScrollRectController, a: Engine.SceneObject, b: integer, c?: function, d?: function, e?: function)
---@field SetCompleteFunc fun(self: LoopScrollRectController, a?: function)
---@field SetWaitFrameFlag fun(self: LoopScrollRectController, a: integer)
---@field ScrollToIndex fun(self: LoopScrollRectController, a: integer, b?: integer, c?: integer, d?: integer, e?: integer, f?: integer)
---@field refresh fun(self: LoopScrollRectController)
---@field DestoryAllItem fun(self: LoopScrollRectController)
LoopScrollRectController = {}

---@class LuaConst
---@field luaDir string static
---@field luaResDir string static
---@field zbsDir string static
---@field runtimeLuaDir string static
---@field osDir string static
---@field openLuaSocket boolean static
---@field openZbsDebugger boolean static
---@field openLuaDebugger boolean static
---@field abExt string static
---@field luaABName string static
---@field luaLauncnABName string static
---@field socketByteSize integer static
---@field TransPath fun(a: string): string
LuaConst = {}

---@class LuaHmDownloader
---@field url string
---@field savePath string
---@field md5 string
---@field timeout integer
---@field getRequest GetRequest?
---@field hmdownloadcallback HMDownloadCallback?
---@field tempSavePath string
---@field isCompareMd5 boolean
---@field isDone boolean
---@field isError boolean
---@field errorMsg string
---@field responseCode integer
---@field progress number
---@field curDownloadSize integer
---@field fileMd5 string
---@field New fun(a: string, b: string, c: string, d: boolean, e: integer): LuaHmDownloader?
---@field StartDownload fun(self: LuaHmDownloader)
---@field StopDownload fun(self: LuaHmDownloader)
---@field MoveTempFile fun(self: LuaHmDownloader)
---@field GetCurDownloadSize fun(self: LuaHmDownloader): integer
---@field Dispose fun(self: LuaHmDownloader)
LuaHmDownloader = {}

---@class LuaUIEventListener : Engine.Component
---@field shieldDoubleClick boolean static
---@field onDelegateClick function?
---@field Get fun(a: Engine.SceneObject): LuaUIEventListener?
---@field SetOnClick fun(a: Engine.SceneObject, b?: function)
---@field SetOnClickPoint fun(a: Engine.SceneObject, b?: function)
---@field SetOnDown fun(a: Engine.SceneObject, b?: function)
---@field SetOnUp fun(a: Engine.SceneObject, b?: function)
---@field SetOnEnter fun(a: Engine.SceneObject, b?: function)
---@field SetOnExit fun(a: Engine.SceneObject, b?: function)
---@field SetOnSelect fun(a: Engine.SceneObject, b?: function)
---@field SetOnDeselect fun(a: Engine.SceneObject, b?: function)
---@field SetOnUpdateSelect fun(a: Engine.SceneObject, b?: function)
---@field SetOnDrag fun(a: Engine.SceneObject, b?: function)
---@field SetOnBeginDrag fun(a: Engine.SceneObject, b?: function)
---@field SetOnEndDrag fun(a: Engine.SceneObject, b?: function)
---@field SetOnDrop fun(a: Engine.SceneObject, b?: function)
---@field SetOnBigBtnClick fun(a: Engine.SceneObject, b: function, c: Engine.Vec2)
---@field SetOnDoubleClick fun(a: Engine.SceneObject, b: function, c: integer)
---@field SetOnLongClick fun(a: Engine.SceneObject, b: integer)
---@field SetOnShieldClickOnDrag fun(a: Engine.SceneObject, b: boolean)
---@field SetDragReturnFigureId fun(a: Engine.SceneObject)
---@field SetParentScrollRect fun(a: Engine.SceneObject, b: Engine.SceneObject)
---@field SetParentDragItem fun(a: Engine.SceneObject, b: Engine.SceneObject)
---@field SetOnValueChanged fun(a: Engine.SceneObject, b?: function)
---@field SetToggleOnValueChanged fun(a: Engine.SceneObject, b?: function)
---@field ClickObjectBySystem fun(a: Engine.SceneObject)
---@field SetEmojiTextClick fun(self: LuaUIEventListener, a?: function)
---@field OnPointerEnter fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnPointerExit fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnPointerDown fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnPointerUp fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnPointerClick fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnBeginDrag fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnDrag fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnDrop fun(self: LuaUIEventListener, a: Engine.PointerEvent)
---@field OnSelect fun(self: LuaUIEventListener, a?: Engine.PointerEvent)
---@field OnDeselect fun(self: LuaUIEventListener, a?: Engine.PointerEvent)
---@field OnUpdateSelected fun(self: LuaUIEventListener, a?: Engine.PointerEvent)
LuaUIEventListener = {}

---@class MaskBg : Engine.Component

---@class MaskEx : Engine.Mask
---@field UpdateMaskRect fun(self: MaskEx, a?: string)
MaskEx = {}

---@class MaterialFile

---@class MoveGhostEffect : Engine.Component
---@field bakeDistance number
---@field drawNearDistance number
---@field drawFarDistance number
---@field recordTime number
---@field keepTime number
---@field multiple number
---@field color Engine.Color
---@field bLinerOut boolean
---@field bRecordMove boolean
---@field bAutoDisable boolean
---@field autoDisableTime number
---@field shader Engine.Shader?
---@field SetEnable fun(self: MoveGhostEffect, a: boolean)
---@field ResetTick fun(self: MoveGhostEffect)
---@field UpdateSkins fun(self: MoveGhostEffect)
---@field ClearModelMesh fun(self: MoveGhostEffect)
MoveGhostEffect = {}

---@class MultiLangEffectImage : MultiLangImage
MultiLangEffectImage = {}

---@class MultiLangFont : MultiLangLoader
---@field FontName string
---@field TargetText Engine.TextLabel? read-only
---@field LoadFontAsync fun(self: MultiLangFont)
MultiLangFont = {}

---@class MultiLangImage : MultiLangLoader
---@field ImageName string
---@field TargetImage Engine.Image? read-only
---@field LoadImageAsync fun(self: MultiLangImage)
MultiLangImage = {}

---@class MultiLangLayout : Engine.Component
---@field CurrentLanguage Engine.SystemLanguage
---@field multiLangLayoutDatas MultiLangLayoutData[]
---@field LuaFunctionName string
---@field IsWriteByLua boolean
---@field Write fun(self: MultiLangLayout, a: string)
---@field TestWrite fun(self: MultiLangLayout)
---@field StringToVector fun(self: MultiLangLayout, a: string, b: boolean): Engine.Vec3
MultiLangLayout = {}

---@class MultiLangLayoutData
---@field Lang Engine.SystemLanguage
---@field UIDatas UIData[]
MultiLangLayoutData = {}

---@class MultiLangLoader : Engine.Component
---@field LuaFunctionName string
---@field args string
MultiLangLoader = {}

---@class MultiLangObject : MultiLangLoader
---@field Name string
---@field Put2Lua fun(self: MultiLangObject)
MultiLangObject = {}

---@class NEManager : Engine.Component
---@field target Engine.SceneObject?
NEManager = {}

---@class NEObject : Engine.Component
---@field NETerrain_Layer integer static read-only
---@field NETerrain string
---@field type NETerrainType
---@field isHide boolean
NEObject = {}

---@enum NETerrainType
NETerrainType = {
    Walkable = 0,
    NotWalkable = 1,
    WalkStreet = 3,
    Peace = 4,
    HuodongA = 5,
    HuodongB = 6,
    DoorArea = 7,
    HuodongC = 8,
    HuodongD = 9,
    HuodongE = 10,
    HuodongF = 11,
    HuodongG = 12,
    HuodongH = 13,
}

---@enum NETerrainTypeWithJump
NETerrainTypeWithJump = {
    Walkable = 0,
    NotWalkable = 1,
    WalkStreet = 3,
    Peace = 4,
    HuodongA = 5,
    HuodongB = 6,
    DoorArea = 7,
    HuodongC = 8,
    HuodongD = 9,
    HuodongE = 10,
    HuodongF = 11,
    HuodongG = 12,
    HuodongH = 13,
    Jump = 2,
}

---@class NcAnimation : NcEffectAniBehaviour
---@field SetAnimationSpeed fun(self: NcAnimation, a: number)
NcAnimation = {}

---@class NcAnimatorAnimation : NcEffectAniBehaviour
---@field SetAnimatorSpeed fun(self: NcAnimatorAnimation, a: number)
NcAnimatorAnimation = {}

---@enum NcApplyType
NcApplyType = {
    NONE = 0,
    POSITION = 1,
    ROTATION = 2,
    SCALE = 3,
    MATERIAL_COLOR = 4,
    TEXTUREUV = 5,
    MESH_COLOR = 6,
}

---@class NcBillboard : NcEffectBehaviour
---@field UpdateBillboard fun(self: NcBillboard)
NcBillboard = {}

---@class NcCurveAnimation : NcEffectAniBehaviour
---@field GetElapsedRate fun(self: NcCurveAnimation): number
---@field GetRepeatedRate fun(self: NcCurveAnimation): number
NcCurveAnimation = {}

---@class NcEffectAniBehaviour : NcEffectBehaviour
---@field IsStartAnimation fun(self: NcEffectAniBehaviour): boolean
---@field IsEndAnimation fun(self: NcEffectAniBehaviour): boolean
---@field ResetAnimation fun(self: NcEffectAniBehaviour)
---@field PauseAnimation fun(self: NcEffectAniBehaviour)
---@field ResumeAnimation fun(self: NcEffectAniBehaviour)
---@field MoveAnimation fun(self: NcEffectAniBehaviour)
---@field UpdateAnimation fun(self: NcEffectAniBehaviour, a: number)

---@class NcEffectBehaviour : Engine.Component
---@field GetAnimationState fun(self: NcEffectBehaviour): integer
---@field OnUpdateEffectSpeed fun(self: NcEffectBehaviour, a: number)
---@field OnUpdateToolData fun(self: NcEffectBehaviour)
---@field OnSetReplayState fun(self: NcEffectBehaviour)
---@field OnResetReplayStage fun(self: NcEffectBehaviour, a: boolean)

---@enum NcFrontAxis
NcFrontAxis = {
    AXIS_FORWARD = 0,
    AXIS_BACK = 1,
    AXIS_RIGHT = 2,
    AXIS_LEFT = 3,
    AXIS_UP = 4,
    AXIS_DOWN = 5,
}

---@class NcInfoCurve

---@enum NcPlayMode
NcPlayMode = {
    DEFAULT = 0,
    INVERSE = 1,
}

---@enum NcRotationAxis
NcRotationAxis = {
    X = 0,
    Y = 1,
    Z = 2,
}

---@enum NcRotationMode
NcRotationMode = {
    NONE = 0,
    RND = 1,
    ROTATE = 2,
}

---@class NcSpriteAnimation : NcEffectAniBehaviour
NcSpriteAnimation = {}

---@class NcUvAnimation : NcEffectAniBehaviour
NcUvAnimation = {}

---@class NewCameraFollow : OrbitCamera
---@field DefaultFollowDistance number static
---@field DefaultFieldofView number static
---@field DefaultXRotation number static
---@field DefaultYRotation number static
---@field DefaultPositionSpeed number static
---@field AlignTimeOffset number
---@field curAlignOffset number
---@field AlignOpenDistance number
---@field SetAlignTimeOffet fun(self: NewCameraFollow, a: number)
---@field SetAlignOpenDis fun(self: NewCameraFollow, a: number)
NewCameraFollow = {}

---@class NodeData

---@class ObjectEffectManager : Engine.Component
---@field effectGosArr Engine.SceneObject[]
---@field SearchEffectObjs fun(self: ObjectEffectManager)
---@field SetEffectActive fun(self: ObjectEffectManager, a: boolean)
ObjectEffectManager = {}

---@enum OcclusionHandling
OcclusionHandling = {
    DoNothing = 0,
    Terrian = 1,
}

---@class OrbitCamera : TargetCamera
---@field CameraPivotLocalPosition Engine.Vec3
---@field isResetForward boolean
---@field LockMouseX boolean
---@field LockMouseY boolean
---@field ConstrainMouseX boolean
---@field mouseYConstrained boolean
---@field AlignCameraWhenMoving boolean
---@field MouseSmoothTime number
---@field AlignCameraSmoothTime number
---@field DistanceSmoothTime number
---@field MouseXSensitivity number
---@field MouseYSensitivity number
---@field _mouseX number
---@field _mouseY number
---@field _desiredMouseY number
---@field _mouseXSmooth number
---@field _mouseYSmooth number
---@field _distanceSmooth number
---@field ResetView fun(self: OrbitCamera)
---@field SetAlignCameraWhenMoving fun(self: OrbitCamera, a: boolean)
---@field GetCameraViewFrustum fun(self: OrbitCamera): CameraViewFrustum?

---@class OutLineRenderFeature : Engine.RenderStep
---@field settings OutLineRenderFeatureSettings?
OutLineRenderFeature = {}

---@class OutLineRenderFeatureSettings

---@class Outline8 : Engine.ShadowEffect
---@field ModifyMesh fun(self: Outline8, a: Engine.UiMesh)
Outline8 = {}

---@class OutlineBold : Engine.ShadowEffect

---@class OverrideMotionMove : Engine.Component
OverrideMotionMove = {}

---@class PadcontrolPlayer : Engine.Component

---@class Page : Engine.UiComponent
---@field IsOn boolean
Page = {}

---@class ParticleBurst
---@field time number
---@field count integer

---@class ParticleColor
---@field enabled boolean
---@field color Engine.ColorGradient
---@field range Engine.Vec2

---@class ParticleDelay : Engine.Component
---@field setEnable fun(self: ParticleDelay, a: boolean)
---@field DelayFunc fun(self: ParticleDelay)
ParticleDelay = {}

---@class ParticleEmission
---@field enabled boolean
---@field rateOverTime ParticleValue
---@field rateOverDistance number
---@field bursts ParticleBurst[]

---@class ParticleMain
---@field duration number
---@field loop boolean
---@field playOnEnable boolean
---@field startDelay number
---@field startLifetime ParticleValue
---@field startSpeed ParticleValue
---@field startSize ParticleValue
---@field startRotation ParticleValue
---@field startColor Engine.ColorGradient
---@field gravityModifier ParticleValue
---@field simulationSpace Engine.ParticleSpace
---@field scalingMode Engine.ParticleScaling
---@field maxParticles integer

---@class ParticleNumber
---@field enabled boolean
---@field value ParticleValue
---@field range Engine.Vec2

---@class ParticlePreView : Engine.Component
---@field UpdateEffect fun(self: ParticlePreView, a: number)
ParticlePreView = {}

---@class ParticleShape
---@field type Engine.ParticleShapeType
---@field radius number
---@field thickness number
---@field angle number
---@field arc number
---@field boxSize Engine.Vec3
---@field mesh Engine.Mesh?
---@field meshRenderer Engine.MeshRenderer?
---@field meshScale number
---@field rotation Engine.Vec3

---@class ParticleSpeedLimit
---@field enabled boolean
---@field separateAxes boolean
---@field limit ParticleValue
---@field x ParticleValue
---@field y ParticleValue
---@field z ParticleValue
---@field dampen number

---@class ParticleTrails
---@field enabled boolean
---@field lifetime number
---@field width number

---@class ParticleUtil : Engine.Component
---@field SetEnableParticle fun(self: ParticleUtil, a: boolean)
ParticleUtil = {}

---@class ParticleValue
---@field min number
---@field max number
---@field curve Engine.Curve
---@field minCurve Engine.Curve

---@class ParticleVector
---@field enabled boolean
---@field x ParticleValue
---@field y ParticleValue
---@field z ParticleValue

---@class PigmentMapGenerator : Engine.Component
PigmentMapGenerator = {}

---@class PipelineSetup
---@field defaultSetup PipelineSetup static read-only
---@field enabled boolean
---@field shadowResolution ShadowResolutionLevel
---@field renderScale number
---@field msaaCount integer
---@field supportHDR boolean
---@field supprotMainLightShadows boolean
---@field supportOutline boolean
---@field supportGrabTexture boolean
---@field supportCustomDepthTexture boolean
---@field asset Engine.PipelineSettings?
---@field grabPassFeature CustomGrabPassFeature?
---@field Setup fun(self: PipelineSetup)
---@field Reset fun(self: PipelineSetup)
---@field Configure fun(self: PipelineSetup, a: RenderQualityManager)
PipelineSetup = {}

---@class PlanarReflectionSettings
---@field m_ResolutionMultiplier ResolutionMulltiplier
---@field m_ClipPlaneOffset number
---@field m_ReflectLayers integer
---@field skyColor Engine.Color
---@field m_Shadows boolean
---@field renderSkyBox boolean
---@field postProcess boolean
---@field useMipMap boolean
---@field New fun(): PlanarReflectionSettings?
PlanarReflectionSettings = {}

---@class PlanarReflections : Engine.Component
---@field m_settings PlanarReflectionSettings
---@field target Engine.SceneObject?
---@field m_planeOffset number
---@field mainCamera Engine.Camera?
---@field mats Engine.Material[]
---@field bendRenderer Engine.PipelineRenderer?
---@field BeginPlanarReflections ScriptEvent static read-only
---@field UseReflectRenderer fun(self: PlanarReflections, a: boolean)
---@field AssignRendererToCamera fun(self: PlanarReflections, a: Engine.Camera, b?: Engine.PipelineRenderer)
PlanarReflections = {}

---@class PlatformSdkManager : Engine.Component
---@field Instance PlatformSdkManager? static
---@field zazizoZirCallback ZazizoZirCallback?
---@field loginCallbackEvent function?
---@field payCallback function?
---@field getPhotoCallback function?
---@field customCallBack function?
---@field publicCallBack function?
---@field callBackWithJson function?
---@field logOutCallbackEvent function?
---@field gameExitCallbackEvent function?
---@field channelExitCallbackEvent function?
---@field pressBackKeyCallEvent function?
---@field figurationChangeCallEvent function?
---@field initSuccessCallEvent function?
---@field appQuitCallback function?
---@field purlCallbackEvent function?
---@field initSuccessStatus integer
---@field ios_appkey string
---@field ios_appid string
---@field ios_acctoken string
---@field ios_qz_acctoken string
---@field ios_adv string
---@field ios_ad string
---@field getInstance fun(): PlatformSdkManager?
---@field GetSdkManagerName fun(self: PlatformSdkManager): string
---@field SetCallBack fun(self: PlatformSdkManager)
---@field qzsdk_login fun(self: PlatformSdkManager)
---@field talvik_exit fun(self: PlatformSdkManager)
---@field qzsdk_Quit fun(self: PlatformSdkManager)
---@field talvik_pay fun(self: PlatformSdkManager, a: string, b: string, c: integer, d: string, e: string, f: string, g: string, h: string, i: string)
---@field setRoleData fun(self: PlatformSdkManager, a: string, b: string, c: string, d: string, e: string, f: string, g: string, h: string, i: string)
---@field talvikInvokeMethod fun(self: PlatformSdkManager, a: string, b: string)
---@field reportEvent fun(self: PlatformSdkManager, a: string)
---@field Scan fun(self: PlatformSdkManager, a: string)
---@field GetNotificationToken fun(self: PlatformSdkManager): string
---@field qzsdk_loginSucessful fun(self: PlatformSdkManager, a: string)
---@field qzsdk_PayCallback fun(self: PlatformSdkManager, a: string)
---@field qzsdkCallBack fun(self: PlatformSdkManager, a: string)
---@field qzsdkCallBackWithJson fun(self: PlatformSdkManager, a: string)
---@field getPhoto_Callback fun(self: PlatformSdkManager, a: string)
---@field OnConfigurationChanged fun(self: PlatformSdkManager, a: string)
---@field InstallAPK fun(self: PlatformSdkManager, a: string)
---@field RestartAPK fun(self: PlatformSdkManager)
---@field UpdatePower fun(self: PlatformSdkManager): integer
---@field getDeviceId fun(self: PlatformSdkManager): string
---@field GetHardwareInfo fun(self: PlatformSdkManager): string
---@field GetFreeDiskSpace fun(self: PlatformSdkManager): integer
---@field GetRomFreeDiskSpace fun(self: PlatformSdkManager): integer
---@field SetScreenBrightness fun(self: PlatformSdkManager, a: number)
---@field GetScreenBrightness fun(self: PlatformSdkManager): number
---@field GetSystemScreenBrightness fun(self: PlatformSdkManager): integer
---@field IsFoldable fun(self: PlatformSdkManager): boolean
---@field getPhoto fun(self: PlatformSdkManager, a: string)
---@field getLargePhoto fun(self: PlatformSdkManager, a: string)
---@field copyTextToClipboard fun(self: PlatformSdkManager, a: string)
---@field HasUserAuthorizedPermission fun(self: PlatformSdkManager, a: string): boolean
---@field RequestUserPermission fun(self: PlatformSdkManager, a: string, b?: Engine.PermissionCallbacks)
---@field RequestUserPermissions fun(self: PlatformSdkManager, a: string[], b?: Engine.PermissionCallbacks)
---@field KeyBoard_Open fun(self: PlatformSdkManager, a: string)
---@field KeyBoard_Close fun(self: PlatformSdkManager)
---@field KeyBoard_Cancel fun(self: PlatformSdkManager)
---@field KeyBoard_IsDone fun(self: PlatformSdkManager): boolean
---@field KeyBoard_IsCanceled fun(self: PlatformSdkManager): boolean
---@field KeyBoard_IsVisible fun(self: PlatformSdkManager): boolean
---@field KeyBoard_GetText fun(self: PlatformSdkManager): string
---@field KeyBoard_actionButtonPress fun(self: PlatformSdkManager): boolean
---@field KeyBoard_updateActionPress fun(self: PlatformSdkManager, a: boolean)
---@field KeyBoard_clearInputField fun(self: PlatformSdkManager)
---@field KeyBoard_getTouchX fun(self: PlatformSdkManager): integer
---@field KeyBoard_getTouchY fun(self: PlatformSdkManager): integer
---@field KeyBoard_clearTouchPosition fun(self: PlatformSdkManager)
---@field KeyBoard_setEditIndex fun(self: PlatformSdkManager, a: integer)
---@field CustomMethod fun(self: PlatformSdkManager, a: string)
---@field talvik_openWebview fun(self: PlatformSdkManager, a: string, b: string, c: string)
---@field talvik_inap fun(self: PlatformSdkManager, a: string, b: string, c: string)
---@field talvik_channelp fun(self: PlatformSdkManager, a: string, b: string, c: string, d: string, e: string, f: string, g: string, h: string, i: string, j: string, k: string, l: string, m: string)
---@field stat_init fun(self: PlatformSdkManager)
---@field getPushStatus fun(self: PlatformSdkManager): boolean
---@field talvikPushAction fun(self: PlatformSdkManager)
---@field getPushId fun(self: PlatformSdkManager): string
---@field new_purlCallback fun(self: PlatformSdkManager, a: string)
---@field GetUUID fun(self: PlatformSdkManager): string
---@field GetDeviceInfos fun(self: PlatformSdkManager): string
---@field UserAuthentic fun(self: PlatformSdkManager): integer
---@field WinSDKP_a_y fun(self: PlatformSdkManager, a: string)
---@field OpenURL fun(self: PlatformSdkManager, a: string)
---@field FlashExeWindow fun(self: PlatformSdkManager, a: boolean)
---@field GameLogRecord fun(self: PlatformSdkManager, a: string, b: string)
---@field InitComPCSDK fun(self: PlatformSdkManager)
---@field GetComPCSDKParams fun(self: PlatformSdkManager): string
---@field GetComPCFunctionOpenInfo fun(self: PlatformSdkManager, a: string): string
---@field GetComPCEntryServerID fun(self: PlatformSdkManager, a: string): string
PlatformSdkManager = {}

---@class PolygonImage : Engine.Image
---@field Polygon Engine.PolygonCollider2D? read-only
---@field IsRaycastLocationValid fun(self: PolygonImage, a: Engine.Vec2, b?: Engine.Camera): boolean
PolygonImage = {}

---@class PostEffectBase : Engine.Component
---@field shader Engine.Shader?
---@field DownSampleNum number
---@field CheckShaderAndCreateMaterial fun(self: PostEffectBase, a?: Engine.Shader, b?: Engine.Material): Engine.Material?
---@field CheckResources fun(self: PostEffectBase): boolean
---@field CheckRes fun(self: PostEffectBase)
---@field NotSupport fun(self: PostEffectBase)
---@field Destory fun(self: PostEffectBase)
PostEffectBase = {}

---@class ProfilerAgent : Engine.Component
---@field GetProfiler fun(self: ProfilerAgent, a: string): string
---@field GetAllProfiler fun(self: ProfilerAgent): string
ProfilerAgent = {}

---@class QuadTree

---@class QuadTreeSceneManager : Engine.Component
---@field Instance QuadTreeSceneManager? static read-only
---@field objParent Engine.SceneObject?
---@field visibleArea Engine.Rect
---@field visibleSceneNodes SceneNode[]
---@field RetrieveSceneNodes fun(self: QuadTreeSceneManager): SceneNode[]
---@field RetrieveObjectsNodes fun(self: QuadTreeSceneManager): SceneNode[]
---@field UpdateSceneNodes fun(self: QuadTreeSceneManager, a: Engine.Vec3, b: Engine.Rect)
QuadTreeSceneManager = {}

---@class QuickSelectUI : Engine.Component

---@class ReStartLuaTool : Engine.Component

---@class Recompression : Engine.AsyncOperation
---@field inputPath string read-only
---@field success boolean read-only
---@field result string read-only

---@class RelevanceAssetsScript : Engine.Component

---@class RenderMaskFeature : Engine.RenderStep
---@field Setting RenderMaskFeatureSettings?
RenderMaskFeature = {}

---@class RenderMaskFeatureSettings

---@class RenderQualityManager : Engine.Component
---@field Instance RenderQualityManager static read-only
---@field globalVolume Engine.Volume? read-only
---@field volumeProfile Engine.VolumeProfile?
---@field globalPipelineAsset Engine.PipelineSettings? read-only
---@field UpdateByEditor boolean
---@field m_BloomSetting BloomSetup
---@field m_ToneMappingSetting TonemappingSetup
---@field m_ColorAdjustmentsSetting ColorAdjustmentsSetup
---@field m_ZoomBlurSetting ZoomBlurSetup
---@field m_VolumetricLightSetting VolumetricLightSetup
---@field m_PipelineSetting PipelineSetup
---@field SetupVolumetricLight fun(self: RenderQualityManager, a: boolean)
---@field SetupBloom fun(self: RenderQualityManager, a: boolean, b: integer)
---@field SetupToneMapping fun(self: RenderQualityManager, a: boolean)
---@field SetupColorAdjustments fun(self: RenderQualityManager, a: boolean)
---@field SetupZoomBlur fun(self: RenderQualityManager, a: boolean)
---@field SetupZoomBlur fun(self: RenderQualityManager, a: number)
---@field SetupZoomBlur fun(self: RenderQualityManager, a: boolean, b: number, c: integer, d: integer)
---@field SetupShadowResolution fun(self: RenderQualityManager, a: integer)
---@field SetupRenderScale fun(self: RenderQualityManager, a: number)
---@field SetupMsaaQuality fun(self: RenderQualityManager, a: integer)
---@field SetupSupportsHDR fun(self: RenderQualityManager, a: boolean)
---@field SetupShadowEnabled fun(self: RenderQualityManager, a: boolean)
---@field SetupCustomDepthTexture fun(self: RenderQualityManager, a: boolean)
---@field SetupGrabTexture fun(self: RenderQualityManager, a: boolean)
---@field StartZoom fun(self: RenderQualityManager, a: number, b: number)
---@field SetForwardRenderer fun(self: RenderQualityManager, a: integer)
RenderQualityManager = {}

---@class RendererInfo

---@enum ResolutionMulltiplier
ResolutionMulltiplier = {
    Full = 0,
    Half = 1,
    Third = 2,
    Quarter = 3,
}

---@class RibbonRenderer : FacingRenderer
---@field startWidth number
---@field endWidth number
---@field widthMultiplier number
---@field widthCurve Engine.Curve
---@field colorGradient Engine.ColorGradient
---@field tint Engine.Color
---@field pointCount integer read-only

---@class RoutineRunner : Engine.Component

---@class SM_UVScroller : Engine.Component
SM_UVScroller = {}

---@class ScaleAdapter : Engine.UiComponent
---@field width number
---@field height number
---@field rectTransform Engine.RectTransform?
ScaleAdapter = {}

---@class SceneAsset : Engine.Asset

---@class SceneAssetsManager : Engine.Component
---@field Instance SceneAssetsManager? static read-only
---@field chunkBundle Engine.Bundle?
---@field chunkBundleName string
---@field sceneResName string?
---@field unloadDistance integer
---@field createSceneNodeCount integer
---@field loaded boolean read-only
---@field OnUpdate fun(self: SceneAssetsManager, a: SceneNode[], b: string, c: Engine.Transform, d: Engine.Vec3)
SceneAssetsManager = {}

---@class SceneCaustics : Engine.Component
---@field ShowCaustics boolean static
---@field CausticsTexture Engine.Texture?
---@field CausticsDistortionTexture Engine.Texture?
---@field CausticsParams1 Engine.Vec4
---@field CausticsParams2 Engine.Vec4
SceneCaustics = {}

---@class SceneCheckPoint : Engine.Component
---@field index integer
---@field rush integer
---@field Stop fun(self: SceneCheckPoint)
---@field Reset fun(self: SceneCheckPoint)
SceneCheckPoint = {}

---@class SceneDynLoadManager : Engine.Component
---@field player Engine.SceneObject?
---@field checkDistance number
---@field loadDistance integer
---@field unloadDistance integer
---@field updateFrameInterval integer
---@field GetPlayerVisibleArea fun(self: SceneDynLoadManager): Engine.Rect
SceneDynLoadManager = {}

---@class SceneDynamicObject : Engine.Component
---@field customType CustomDynamicType
---@field configID string
---@field terrain Engine.SceneObject?
---@field checkPoint integer
---@field groupId integer
---@field navMeshType integer
---@field count integer
---@field patrolList ScenePatrolPoint[]
---@field patrolCorners Engine.Vec3[]
---@field bornDelay number
---@field startEffectName string
---@field bezierCurveOffsetYStr string
---@field cameraArgs string
---@field visable boolean
SceneDynamicObject = {}

---@class SceneJumpPoint : Engine.Component
SceneJumpPoint = {}

---@class SceneNode
---@field chunkName string
---@field name string
---@field position Engine.Vec3
---@field New fun(a: string, b: string, c: Engine.Vec3): SceneNode?
---@field GetPosition fun(self: SceneNode): Engine.Vec2
SceneNode = {}

---@class SceneNodeAssets : Engine.Component
---@field meshs Engine.Mesh[]
---@field materials Engine.Material[]
---@field textures Engine.Texture[]
---@field loaded boolean

---@class SceneNodeData : Engine.Component

---@class ScenePatrolPoint
---@field point Engine.Vec3
---@field idleTime integer
---@field section integer

---@class SceneVolumeLOD : Engine.Component
---@field step integer
---@field grassInstanceVolumes GrassInstanceVolume[]
---@field showGrass boolean
---@field roleRef Engine.SceneObject?
---@field InstanceLevel number
---@field SetRole fun(self: SceneVolumeLOD, a?: Engine.SceneObject)
---@field UpdateGrassRoot fun(self: SceneVolumeLOD)
---@field HideGrass fun(self: SceneVolumeLOD)
---@field DistanceToRelativeHeight fun(a: Engine.Camera, b: number, c: number, d: number): number
---@field GetGrassRelativeHeight fun(a: GrassInstanceVolume, b: Engine.SceneObject, c: number): number
---@field GetGrassCurrentLOD fun(a: GrassInstanceVolume, b: Engine.SceneObject, c: number): integer
---@field GetCurrentLOD fun(a: number[], b: integer, c: number): integer
SceneVolumeLOD = {}

---@class ScreenCaptrueNow : Engine.Component
---@field Instance ScreenCaptrueNow? static read-only
---@field CaptureScreenNow fun(self: ScreenCaptrueNow, a: string)
---@field GetCaptureScreenRex2D fun(self: ScreenCaptrueNow): Engine.Texture?
---@field DestroyRex2D fun(self: ScreenCaptrueNow)
ScreenCaptrueNow = {}

---@class ScriptEvent
---@field Add fun(self: ScriptEvent, a?: function)
---@field Remove fun(self: ScriptEvent, a?: function)
---@field Clear fun(self: ScriptEvent)

---@class ScriptUtils
---@field UICamera Engine.Camera? static
---@field MainCamera Engine.Camera? static
---@field changeCameraRotate Engine.Vec3 static
---@field isChangeCameraRotate boolean static
---@field Init fun()
---@field GetAssetMD5 fun(a: string): string
---@field ChangeAssetPath fun(a: string): string?
---@field GetStreamingAssetObfuName fun(a: string): string?
---@field FileExists fun(a: string): boolean
---@field ReadFileText fun(a: string): string
---@field ReadFileTextByResources fun(a: string): string
---@field WriteFileText fun(a: string, b: string)
---@field FileWriteBytes fun(a: string, b?: string): boolean
---@field MoveFile fun(a: string, b: string)
---@field DeleteFile fun(a: string)
---@field DeleteDirectory fun(a: string)
---@field UpdateAssetInfos fun(a: string, b: boolean, c: string, d: string)
---@field SetLocalAssetInfos fun()
---@field WriteAssetInfoImmediately fun(a: boolean)
---@field SetWriteAssetInfoSizeLimit fun(a: number)
---@field SetWriteAssetInfoCount fun(a: integer)
---@field ReadFile fun(a: string, b?: function)
---@field ReadPackFile fun(a: string, b?: function)
---@field ClearServerAssetInfoFile fun()
---@field GetPackInfo fun(): string?
---@field GetVersionCode fun(): string
---@field GetCdnUrl fun(): string
---@field GetLuaABListSize fun(): integer
---@field AddLuaAssetBundle fun(a: string, b?: Engine.Bundle)
---@field AddCanUnloadLuaAssetBundleList fun(a: string[])
---@field EncryptStr fun(a: string, b: string): string?
---@field DecryptStr fun(a: string, b: string): string?
---@field Base64Decode fun(a: string, b: string): string
---@field BytesToStr fun(a: string): string
---@field StrToBytes fun(a: string): string
---@field SetClipboard fun(a: string)
---@field GetClipboard fun(): string
---@field TestBigNumber fun(a: string): integer
---@field GetWebRequestObj fun(a: string, b: string, c?: string): Engine.WebRequest?
---@field GetWWWObj fun(a: string, b: string, c?: string): Engine.SimpleDownload?
---@field SendAFCommonInfo fun(a: string, b?: table<string, string>)
---@field SetLogEnable fun(a: boolean)
---@field SetPlayerMaxLevelToPrefs fun(a: integer)
---@field SetActiveFPSMemoryCounter fun(a: boolean)
---@field GetSystemHeapSize fun(): number
---@field GetLuaMemorySize fun(): integer
---@field GetPoolListCount fun(): integer
---@field GetBackMapListCount fun(): integer
---@field GetPoolListNullObjCount fun(): integer
---@field GetObjectListCount fun(): integer
---@field SetLocalPosition fun(a: Engine.Transform, b: number, c: number, d: number, e: integer)
---@field SetPosition fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetLocalScale fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetLocalRotation fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetRotation fun(a: Engine.Transform, b: number, c: number, d: number)
---@field GetPosition fun(a?: Engine.Transform): number, number, number
---@field GetLocalPosition fun(a?: Engine.Transform): number, number, number
---@field GetEulerAngles fun(a?: Engine.Transform): number, number, number
---@field GetObjTransformForward fun(a?: Engine.Transform): number, number, number
---@field GetLocalRotation fun(a?: Engine.Transform): number, number, number, number
---@field GetRotation fun(a?: Engine.Transform): number, number, number, number
---@field SetLocalRotationQuatern fun(a: Engine.Transform, b: number, c: number, d: number, e: number)
---@field SetRotationQuatern fun(a: Engine.Transform, b: number, c: number, d: number, e: number)
---@field LookAt fun(a: Engine.Transform, b: number, c: number, d: number)
---@field GetTransformVector fun(a: Engine.Transform, b: number, c: number, d: number): number, number, number
---@field RotationWithPoint fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: number, g: number, h: number)
---@field RotationWithPointByXYZ fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: number, g: number, h: number)
---@field NavMeshAgentMoveByRelative fun(a: Engine.AI.NavMeshAgent, b: number, c: number, d: number)
---@field WorldToViewportPoint fun(a: Engine.Camera, b: number, c: number, d: number): number, number, number
---@field ViewportToWorldPoint fun(a: Engine.Camera, b: number, c: number, d: number): number, number, number
---@field NewMatrix4x4 fun(a: number[]): Engine.Mat4
---@field FindTr fun(a: Engine.SceneObject, b: string): Engine.Transform?
---@field FindGo fun(a: Engine.SceneObject, b: string): Engine.SceneObject?
---@field GetChild fun(a: Engine.SceneObject, b: string, c?: any): any
---@field SetActive fun(a: Engine.Transform, b: boolean)
---@field SetPop fun(a: Engine.SceneObject)
---@field SetSiblingIndex fun(a: Engine.SceneObject, b: integer)
---@field SetObjSibling fun(a: Engine.SceneObject, b: integer)
---@field GetSiblingIndex fun(a?: Engine.SceneObject): integer
---@field CloneObjWithCanvas fun(a: Engine.SceneObject): Engine.SceneObject?
---@field GetBehaviourByComponentName fun(a: Engine.SceneObject, b: string): Engine.Component?
---@field GetOrAddComponent fun(a: Engine.SceneObject, b: class): Engine.Component?
---@field SetSizeDelta fun(a: Engine.RectTransform, b: number, c: number, d: integer)
---@field SetAnchorPosition fun(a: Engine.SceneObject, b: number, c: number, d: integer)
---@field SetRectTrSize fun(a: Engine.SceneObject, b: number, c: number)
---@field SetRectTrAnchor fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number)
---@field SetRectTransfromPivot fun(a: Engine.SceneObject, b: number, c: number)
---@field GetRectTrSize fun(a: Engine.SceneObject): number, number
---@field SetAnchoredPos fun(a: Engine.SceneObject, b: integer, c: integer)
---@field SetAnchoredPosByFlag fun(a: Engine.SceneObject, b: integer, c: integer, d: integer)
---@field AddAnchorPositionX fun(a: Engine.SceneObject, b: number)
---@field GetAnchoredPos fun(a: Engine.SceneObject): Engine.Vec2
---@field SetPos fun(a: Engine.SceneObject, b: integer, c: integer)
---@field SetRectTrOffset fun(a: Engine.SceneObject, b: integer, c: integer, d: integer, e: integer)
---@field GetWorldCornerToString fun(a: Engine.RectTransform): string
---@field GetRectTrPreferredSizeImmediate fun(a: Engine.RectTransform): string
---@field ForceRebuildLayoutImmediate fun(a: Engine.RectTransform)
---@field UpdateContentFitter fun(a: Engine.SceneObject)
---@field SetLayoutGroupPadding fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number)
---@field SetLayoutGroupChildAlignment fun(a: Engine.SceneObject, b: Engine.Alignment)
---@field SetTextAlignment fun(a: Engine.TextLabel, b: Engine.Alignment)
---@field SetTextHorAndVerOverflow fun(a: Engine.TextLabel, b: Engine.HorizontalOverflow, c: Engine.VerticalOverflow)
---@field ScrollVerticalNormalizedPosition fun(a: Engine.ScrollArea, b: number)
---@field ScrollHorizontalNormalizedPosition fun(a: Engine.ScrollArea, b: number)
---@field GetScrollVerticalNormalizedPosition fun(a: Engine.ScrollArea): number
---@field SetScrollViewState fun(a: Engine.SceneObject, b: boolean)
---@field AddButtonListener fun(a: Engine.Button, b?: function)
---@field AddOnClickListener fun(a: Engine.SceneObject, b?: function)
---@field RemoveButtonListener fun(a: Engine.Button)
---@field RemoveOnClickListener fun(a: Engine.SceneObject)
---@field SetDropDownValueChange fun(a: Engine.DropDown, b?: function)
---@field AddSliderValueChange fun(a: Engine.Slider, b?: function)
---@field AddScrollRectValueChange fun(a: Engine.ScrollArea, b?: function)
---@field AddInputFieldValueChange fun(a: Engine.InputField, b?: function)
---@field AddInputFieldValueChangeEnd fun(a: Engine.InputField, b?: function)
---@field SetDropDownOptions fun(a: Engine.DropDown, b: string)
---@field SetImageGray fun(a: Engine.Image, b: boolean)
---@field SetObjectGray fun(a: Engine.SceneObject, b: boolean)
---@field SetImageColor fun(a: Engine.Image, b: number, c: number, d: number, e: number)
---@field SetRawImageColor fun(a: Engine.RawImage, b: number, c: number, d: number, e: number)
---@field SetImageAlph fun(a: Engine.Image, b: number)
---@field SetOutLineColor fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number)
---@field SetOutLine fun(a: Engine.SceneObject, b: boolean)
---@field SetTextShadow fun(a: Engine.SceneObject, b: boolean)
---@field SetTextGriadient fun(a: Engine.SceneObject, b: boolean)
---@field FollowTargetByUI fun(a: Engine.Transform, b: Engine.Transform, c: number, d: number, e: number)
---@field ObjFollowMouse fun(a: Engine.RectTransform, b: Engine.RectTransform, c: Engine.PointerEvent)
---@field GetInputMousePosition fun(): number, number, number
---@field GetScreenLocalPointToXYZ fun(a: Engine.SceneObject, b: number, c: number, d: number): number, number
---@field GetScreenLocalPoint fun(a: Engine.SceneObject, b: Engine.Vec2): Engine.Vec2
---@field CheckGUIRaycastObjectsCount fun(a: integer): boolean
---@field CheckGuiRaycastObjects fun(): boolean
---@field CheckClickObjChild fun(a: Engine.SceneObject): boolean
---@field CheckClickObjChild2 fun(a: number, b: number): string
---@field CheckRaycastAndChild fun(a: integer): boolean, Engine.SceneObject?
---@field RectangleContainsScreenPoint fun(a: Engine.SceneObject[]): boolean
---@field RectangleContainsScreenPoint2 fun(a: Engine.SceneObject, b: number, c: number, d: number): boolean
---@field GetRaycastHitArray fun(a: integer): Engine.RaycastHit[]
---@field GetDepthOfFieldComponent fun(a: Engine.SceneObject): Engine.DepthOfField?
---@field SetVolumeComponentActive fun(a: Engine.VolumeOverride, b: boolean)
---@field SetCameraGrabScreen fun(a: Engine.Camera, b: boolean)
---@field GetRendererFeature fun(a: Engine.PipelineRenderer, b: string): Engine.RenderStep?
---@field GetUIBackBlurFeature fun(a: Engine.PipelineRenderer, b: string): UIBackBlurFeature?
---@field GetZoomBlurRenderFeature fun(a: Engine.PipelineRenderer, b: string): ZoomBlurRenderFeature?
---@field ChangeDistortionMat fun(a: Engine.PipelineRenderer, b?: Engine.Material)
---@field ChangeDistortionMatIsFull fun(a: Engine.PipelineRenderer, b: boolean)
---@field ChangeVolumetricLightScatteringMaxSamples fun(a: Engine.PipelineRenderer, b: integer)
---@field ChangeTransparentReceiveShadowState fun(a: boolean)
---@field ChangeSceneVolumeLODInstanceLev fun(a: Engine.SceneObject, b: number)
---@field SetEffectLayer fun(a: Engine.SceneObject, b: integer)
---@field AddScreenPostProcessingComponent fun(a: Engine.Camera, b: string)
---@field ShowWaterWaveEffect fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: number, g: number, h: number)
---@field StartRadialBlurEffect fun(a: Engine.SceneObject, b: number, c: number, d: number)
---@field StartColorAdjustEffect fun(a: Engine.SceneObject, b: Engine.Color, c: integer, d: number, e: number, f: number)
---@field EndWaterWaveEffect fun(a: Engine.SceneObject)
---@field EndRadialBlurEffect fun(a: Engine.SceneObject)
---@field EndColorAdjustEffect fun(a: Engine.SceneObject)
---@field SetMaterialVector fun(a: Engine.Material, b: string, c: number, d: number, e: number, f: number)
---@field SetMatFloatArray fun(a: Engine.Material, b: number[])
---@field SetMatColorArray fun(a: Engine.Material, b: Engine.Color[])
---@field SetShadowCastMode fun(a: Engine.Renderer, b: Engine.ShadowCasting)
---@field SetUIShadow fun(a: Engine.SceneObject, b: number, c: number)
---@field ChangeModelAlphaByTime fun(a: boolean, b: Engine.SceneObject, c: number)
---@field ShareSkeletonInstanceWithName fun(a: Engine.SkinnedMeshRenderer, b: Engine.SceneObject, c: string)
---@field ReleaseHairBones fun(a: Engine.SkinnedMeshRenderer)
---@field GetClip fun(a: Engine.Animator, b: string): Engine.AnimationClip?
---@field SetAnimatorCullingModel fun(a: Engine.Animator, b: integer)
---@field SetAnimationClicp fun(a: Engine.ClipPlayer, b: Engine.AnimationClip)
---@field ChangeSceneComplete fun()
---@field SetFog fun(a: boolean)
---@field SceneObjCombine fun(a: Engine.SceneObject)
---@field AddOffMeshLink fun(a: Engine.Vec3, b: Engine.Vec3, c: string): Engine.SceneObject?
---@field SetRawImageTex fun(a: Engine.RawImage, b: Engine.Camera)
---@field SetLoadingPriority fun(a: integer)
---@field SetChangeCameraRotate fun(a: Engine.Vec3)
---@field SetChangeCameraRotate fun(a: number, b: number, c: number)
---@field GetChangeCameraRotate fun(): Engine.Vec3
ScriptUtils = {}

---@class ScriptableRendererExtension
---@field GetRendererFeature fun(a: Engine.PipelineRenderer, b: string): Engine.RenderStep?
ScriptableRendererExtension = {}

---@enum SeekOrigin
SeekOrigin = {
    Begin = 0,
    Current = 1,
    End = 2,
}

---@class SerializableKeyValuePair

---@class SetCameraLuaParameter : Engine.Component
---@field m_followMaxDistance number
---@field curFollowDistance number
---@field m_XRotate number
---@field m_YRotate number
---@field SetLuaParameterFunction fun(self: SetCameraLuaParameter, a?: function)
---@field SetCurFollowDistance fun(self: SetCameraLuaParameter, a: number)
---@field SetCurFollowRotate fun(self: SetCameraLuaParameter, a: number, b: number)
---@field SetMaxFollowDistance fun(self: SetCameraLuaParameter, a: number)
SetCameraLuaParameter = {}

---@class ShadowProjector : Engine.Component
---@field MainCamera Engine.Camera?
---@field ShadowRotation Engine.Vec3
---@field ShadowProjectionSize number
---@field RTAntiAliasing AntiAliasing
---@field _renderTextureSize Engine.Vec2
---@field CastShadowLayers integer
---@field IgnoreReceiveShadowLayers integer
---@field DelayInit fun(self: ShadowProjector)
---@field SetProjectorCount fun(self: ShadowProjector, a: number)
---@field SetIgnoreReceiveShadowLayers fun(self: ShadowProjector, a: integer)
---@field SetCastShadowLayers fun(self: ShadowProjector, a: integer)
---@field SetProjectorActive fun(self: ShadowProjector, a: boolean)
ShadowProjector = {}

---@enum ShadowResolutionLevel
ShadowResolutionLevel = {
    Low = 0,
    Medium = 1,
    High = 2,
    VeryHigh = 3,
}

---@enum ShowType
ShowType = {
    Transparent = 0,
    Occlusion = 1,
}

---@class SimpleFollowCamera : Engine.Component

---@class SkyDemo : Engine.Component
---@field rainOn boolean static
---@field snowOn boolean static
---@field CanUpdate boolean
---@field Timeline number
---@field rainIntensity number
---@field snowIntensity number
---@field sunLight Engine.Light?
---@field UpdateLightRotation boolean
---@field sunDirection number
---@field moonDirection number
---@field DayObjects Engine.SceneObject[]
---@field NightFallObjects Engine.SceneObject[]
---@field NightObjects Engine.SceneObject[]
---@field RainObjects Engine.SceneObject[]
---@field SnowObjects Engine.SceneObject[]
---@field RainCloseObjects Engine.SceneObject[]
---@field SnowCloseObjects Engine.SceneObject[]
---@field EmissionMaterial Engine.Material[]
---@field emissionColor Engine.Color
---@field timeLineMaterial TimeLineMaterial[]
---@field Volume VolumeRender
---@field SkyMaterial SkyMaterial?
---@field RainSkyMaterial SkyMaterial
---@field DayAndNight WeatherCurve
---@field Rain WeatherCurve
---@field Snow WeatherCurve
---@field passTime number
---@field thunderCurve number
---@field editorUpdate boolean
---@field go Engine.SceneObject?
---@field directionalColor Engine.Color
---@field ambient WeatherCurve read-only
---@field currentTime number read-only
---@field FogStart number read-only
---@field FogEnd number read-only
---@field FogHeightStart number read-only
---@field FogHeightEnd number read-only
---@field FogHeightScale number read-only
---@field DirectionalIntensity number read-only
---@field DirectionalScale number read-only
---@field DirectionalPower number read-only
---@field SunColor Engine.Color read-only
---@field FogColor Engine.Color read-only
---@field DirectionalColor Engine.Color read-only
---@field EmissionColor Engine.Color read-only
---@field RainIntensity number read-only
---@field SnowIntensity number read-only
---@field UpdateTimeLine fun(self: SkyDemo, a: number, b: number)
---@field UpdateRainTime fun(self: SkyDemo, a: number, b: number)
---@field UpdateSnowTime fun(self: SkyDemo, a: number, b: number)
---@field StopRain fun(self: SkyDemo)
---@field StopSnow fun(self: SkyDemo)
---@field Contains fun(self: SkyDemo, a: Engine.SceneObject[], b?: Engine.SceneObject): boolean
SkyDemo = {}

---@class SkyMaterial
---@field dayMaterial Engine.Material?
---@field nightfallMaterial Engine.Material?
---@field nightMaterial Engine.Material?

---@class SliderValueRelay : Engine.Component
---@field luaCallBack function?
---@field SetLuaFunc fun(self: SliderValueRelay, a?: function)
---@field ValueChangeEvent fun(self: SliderValueRelay, a: number)
---@field ValueChangeEvent1 fun(self: SliderValueRelay, a: number)
SliderValueRelay = {}

---@class SlowMotion : Engine.Component

---@class SpringBoneSetting : Engine.Component
---@field canUpdate boolean static
---@field bones Engine.SpringBone[]
---@field ShowBone fun(self: SpringBoneSetting, a: boolean)
---@field UpdateBoneColliders fun(self: SpringBoneSetting, a?: Engine.SceneObject)
SpringBoneSetting = {}

---@class StaticBatching : Engine.Component
---@field root Engine.SceneObject?
---@field gos Engine.SceneObject[]
StaticBatching = {}

---@class StaticMeshCombine : Engine.Component
---@field m_CombineRoot Engine.SceneObject?
StaticMeshCombine = {}

---@class StoredCall

---@class StringEncrypt
---@field fileNameToRandomWordFile string static
---@field Encrypt fun(a: string, b: string): string?
---@field Encrypt fun(a: string, b: string, c: string): string?
---@field EncryptRandomWord fun(a: string, b: string): string?
---@field ReadObconfuseFile fun()
---@field Decode fun(a: string, b: string): string
---@field GetAssetNameByObfucation fun(a: string, b: string): string
---@field Base64Encode fun(a: string, b?: string): string
---@field Base64Decode fun(a: string, b?: string): string
---@field EncryptStr fun(a: string, b: string): string?
---@field DecryptStr fun(a: string, b: string): string?
---@field GetTransferAssetName fun(a: string): string
StringEncrypt = {}

---@class SunSkybox : Engine.Component
---@field skyboxMaterial Engine.Material?
---@field sun Engine.Light?
SunSkybox = {}

---@class SyncEditorSceneCamera : Engine.Component

---@class SystemAgent
---@field UserMd5 fun(a: string): string
---@field screenResolution fun(): integer, integer
---@field SetParent fun(a?: Engine.SceneObject, b?: Engine.SceneObject, c?: boolean)
---@field GCCollect fun()
---@field SearchHierarchyForTransform fun(a: Engine.Transform, b: string): Engine.Transform?
---@field SearchHierarchyForTransform fun(a: Engine.SceneObject, b: string): Engine.Transform?
---@field setEnableColor fun(a: Engine.SceneObject, b: boolean, c?: boolean)
---@field setEnableColor fun(a: Engine.Component, b: boolean, c?: boolean)
---@field HasChild fun(a: Engine.SceneObject, b: string): boolean
---@field GetWindwosOsVersion fun(): string
---@field OpenFile fun(a: string)
SystemAgent = {}

---@class Tab : ToggleExt
---@field page Page?
---@field tag string
---@field tabGroup TabGroup?
---@field AddTabClickEvent fun(self: Tab, a?: function)
---@field RemoveTabClickEvent fun(self: Tab, a?: function)
Tab = {}

---@class TabGroup : Engine.ToggleGroup
---@field curTab Tab?
---@field m_Tabs Tab[]
---@field defaultIndex integer
---@field RegisterTab fun(self: TabGroup, a: Tab, b?: boolean)
---@field UnregisterTab fun(self: TabGroup, a: Tab, b?: boolean)
---@field addTabBtn fun(self: TabGroup, a: Tab)
---@field AddSingleTabClickEvent fun(self: TabGroup, a?: Tab, b?: function)
---@field RemoveSingleTabClickEvent fun(self: TabGroup, a?: Tab, b?: function)
---@field AddTabsClickEvent fun(self: TabGroup, a?: function)
---@field RemoveTabsClickEvent fun(self: TabGroup, a?: function)
---@field addEvent fun(self: TabGroup, a?: function)
---@field TurnTabOn fun(self: TabGroup, a?: Tab, b?: function)
---@field TurnTabOn fun(self: TabGroup, a: string, b?: function)
---@field SetTabTag fun(self: TabGroup, a: string, b: Tab)
---@field setIndex fun(self: TabGroup, a: integer)
---@field getIndex fun(self: TabGroup): integer
---@field getBtnLen fun(self: TabGroup): integer
---@field SetAllOff fun(self: TabGroup)
---@field SetEnable fun(self: TabGroup, a: integer, b: boolean)
---@field SetTabEnable fun(self: TabGroup, a: integer, b: boolean)
TabGroup = {}

---@class TargetCamera : Engine.Component
---@field CanUpdate boolean
---@field TargetTransform Engine.Transform?
---@field camera Engine.Camera?
---@field lockCameraPosition boolean
---@field lastX number
---@field m_followDistance number
---@field m_XRotate number
---@field m_YRotate number
---@field isOpenFreeRotate boolean
---@field minChangeRotateX number
---@field maxChangeRotateX number
---@field minChangeRotateY number
---@field maxChangeRotateY number
---@field CanUpdateField boolean
---@field m_followfieldSpeed number
---@field m_followMinDistance number
---@field m_followMaxDistance number
---@field m_followHeight number
---@field UpdateModel integer
---@field m_followUpdateSpeed number
---@field m_followUpdateRotate number
---@field isChangeRotateing boolean
---@field m_lookPos Engine.Vec3
---@field dis number
---@field m_followPositionSpeed number
---@field m_targetCameraRotation Engine.Quat
---@field m_followRotationSpeed number
---@field check number
---@field UpdateCameraImmediately fun(self: TargetCamera)
---@field UpdateCameraRotate fun(self: TargetCamera, a: number, b: number)
---@field MouseControl fun(self: TargetCamera)

---@class TemplateLightmapData : Engine.Component
---@field LoadLightmap fun(self: TemplateLightmapData)
---@field SaveLightmap fun(self: TemplateLightmapData)

---@class TerrainMapGenerator : Engine.Component
---@field HEIGHTOFFSET any constant
---@field CLIP_PADDING any constant
---@field terrainObjects Engine.SceneObject[]
---@field grassObjects Engine.SceneObject[]
---@field renderCam Engine.Camera?
---@field pigmentMap Engine.Texture?
---@field targetSize Engine.Vec3
---@field targetCenterPosition Engine.Vec3
---@field SetPigmentMap fun(self: TerrainMapGenerator)
---@field GetMeshInfo fun(self: TerrainMapGenerator, a: Engine.SceneObject[], b: Engine.SceneObject[])
---@field GetChildTerrainObjects fun(self: TerrainMapGenerator, a: Engine.SceneObject)
TerrainMapGenerator = {}

---@enum TexQuality
TexQuality = {
    High = 0,
    Middle = 1,
    Low = 2,
}

---@class TextAlignLayout : Engine.TextLabel
TextAlignLayout = {}

---@class TextSpacing : Engine.VertexEffect

---@class TextureSettings

---@class ThirdPersonController : Engine.Component

---@class ThreadCallBack
---@field State integer read-only
---@field CallBack function? read-only
---@field Param integer read-only

---@class ThunderLightning : Engine.Component
---@field lightningBolts Engine.MeshRenderer?
---@field lightningCloud Engine.MeshRenderer?
---@field boltMeshs Engine.Mesh[]
---@field minDuration number
---@field maxDuration number
---@field flickerBoltsCurve Engine.Curve
---@field flickerCloudsCurve Engine.Curve
ThunderLightning = {}

---@class ThunderManager : Engine.Component
---@field LightningPrefab Engine.SceneObject?
---@field poolSize integer
---@field scale number
---@field positionSphereWidth number
---@field positionSphereDepth number
---@field positionSphereHeight number
---@field probability number
---@field minDelayCurve Engine.Curve
---@field maxDelayCurve Engine.Curve
ThunderManager = {}

---@class TimeLineMaterial
---@field renderer Engine.Renderer?
---@field dayMaterial Engine.Material?
---@field nightfallMaterial Engine.Material?
---@field nightMaterial Engine.Material?

---@class TimeScaleCtrl : SlowMotion
TimeScaleCtrl = {}

---@class ToggleExt : Engine.Toggle
---@field targetGo Engine.SceneObject?
ToggleExt = {}

---@class ToggleValueRelay : Engine.Component
---@field luaCallBack function?
---@field SetLuaFunc fun(self: ToggleValueRelay, a?: function)
---@field ValueChangeEvent fun(self: ToggleValueRelay, a: boolean)
---@field ValueChangeEvent1 fun(self: ToggleValueRelay, a: boolean)
ToggleValueRelay = {}

---@class TonemappingSetup
---@field defaultSetup TonemappingSetup static read-only
---@field enabled boolean
---@field tonemapping Engine.Tonemapping?
---@field Setup fun(self: TonemappingSetup)
---@field Reset fun(self: TonemappingSetup)
---@field Configure fun(self: TonemappingSetup, a: RenderQualityManager)
TonemappingSetup = {}

---@class ToonRimLight : Engine.Component
---@field toonMaterial Engine.Material[]
---@field sun Engine.Light?
ToonRimLight = {}

---@class Track

---@class TweenAgent
---@field move fun(a: Engine.SceneObject, b: Engine.Vec3, c: number)
---@field move fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number)
---@field moveRect fun(a: Engine.SceneObject, b: Engine.Vec3, c: number, d: Engine.Ease)
---@field moveRect fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: Engine.Ease)
---@field moveLocal fun(a: Engine.SceneObject, b: Engine.Vec3, c: number, d?: function, e?: function)
---@field moveLocal fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f?: function, g?: function)
---@field moveLocalEaseDelay fun(a: Engine.SceneObject, b: Engine.Vec3, c: number, d: function, e: function, f: Engine.Ease, g: number)
---@field moveLocalEaseDelay fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: function, g: function, h: Engine.Ease, i: number)
---@field scale fun(a: Engine.SceneObject, b: Engine.Vec3, c: number, d?: function, e?: function, f?: boolean)
---@field scale fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f?: function, g?: function, h?: boolean)
---@field scaleEaseDelay fun(a: Engine.SceneObject, b: Engine.Vec3, c: number, d: function, e: function, f: boolean, g: Engine.Ease, h: number)
---@field scaleEaseDelay fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: function, g: function, h: boolean, i: Engine.Ease, j: number)
---@field color fun(a: Engine.SceneObject, b: Engine.Color, c: number, d?: function, e?: function)
---@field color fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: number, g?: function, h?: function)
---@field colorText fun(a: Engine.RectTransform, b: Engine.Color, c: number, d?: function, e?: function)
---@field colorText fun(a: Engine.RectTransform, b: number, c: number, d: number, e: number, f: number, g?: function, h?: function)
---@field value fun(a: Engine.SceneObject, b: number, c: number, d: number, e?: function, f?: function)
---@field value fun(a: Engine.SceneObject, b: Engine.Vec3, c: Engine.Vec3, d: number, e?: function, f?: function)
---@field value fun(a: Engine.SceneObject, b: Engine.Color, c: Engine.Color, d: number, e?: function, f?: function)
---@field value fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: number, g: number, h: number, i?: function, j?: function)
---@field value fun(a: Engine.SceneObject, b: number, c: number, d: number, e: number, f: number, g: number, h: number, i: number, j: number, k?: function, l?: function)
---@field valueEaseDelay fun(a: Engine.SceneObject, b: number, c: number, d: number, e: function, f: function, g: Engine.Ease, h: number)
---@field moveZ fun(a: Engine.SceneObject, b: number, c: number, d?: function, e?: function)
---@field moveLocalX fun(a: Engine.SceneObject, b: number, c: number, d?: function, e?: function)
---@field moveLocalY fun(a: Engine.SceneObject, b: number, c: number, d?: function, e?: function)
---@field moveLocalZ fun(a: Engine.SceneObject, b: number, c: number, d?: function, e?: function)
---@field rotateZ fun(a: Engine.SceneObject, b: number, c: number, d?: function, e?: function, f?: boolean)
---@field fade fun(a: Engine.SceneObject, b: number, c: number, d: number, e?: function, f?: function)
---@field cancel fun(a: Engine.SceneObject)
---@field ChangeTweenAlphaPowerParam fun(a: number)
TweenAgent = {}

---@enum TweenAlphaMode
TweenAlphaMode = {
    alpha_RectTransform = 0,
    alpha_Object = 1,
    alphaVertex_Object = 2,
    alphaCanvas_CanvasGroup = 3,
    alphaText_RectTransform = 4,
}

---@enum TweenAxisMode
TweenAxisMode = {
    X = 0,
    Y = 1,
    Z = 2,
    XYZ = 3,
}

---@enum TweenClipMode
TweenClipMode = {
    horizontal_X = 0,
    vertical_Y = 1,
    horizontal_towSide_Z = 2,
    vertical_towSide_W = 3,
}

---@enum TweenColorMode
TweenColorMode = {
    color_Object = 0,
    color_RectTransform = 1,
    colorText_RectTransform = 2,
}

---@enum TweenCoordMode
TweenCoordMode = {
    World = 0,
    Local = 1,
    WorldAppend = 2,
    LocalAppend = 3,
    LocalFromTo = 4,
    WorldFromTo = 5,
}

---@class TweenItem
---@field initPos Engine.Vec3
---@field initRotation Engine.Quat
---@field initScale Engine.Vec3
---@field _nGroup integer
---@field _target Engine.SceneObject?
---@field _animType Engine.Ease
---@field _fTime number
---@field _fDelay number
---@field _fInterval number
---@field _bMoveOnTweening boolean
---@field _tweenKind TweenKind
---@field _vtMode TweenAxisMode
---@field _vtFromValue Engine.Vec3
---@field _vtValue Engine.Vec3
---@field _clrFromValue Engine.Color
---@field _clrValue Engine.Color
---@field _fFromValue number
---@field _fValue number
---@field _mode_move TweenCoordMode
---@field _mode_alpha TweenAlphaMode
---@field _mode_scale TweenScaleMode
---@field _mode_rotate TweenRotateMode
---@field _mode_color TweenColorMode
---@field _mode_Clip TweenClipMode
---@field _loopKind TweenLoopType
---@field _tweenHandle Engine.Tween?
---@field New fun(): TweenItem?
TweenItem = {}

---@enum TweenKind
TweenKind = {
    Move = 0,
    Alpha = 1,
    Scale = 2,
    Rotate = 3,
    Color = 4,
    Clip = 5,
}

---@enum TweenLoopType
TweenLoopType = {
    Not = 0,
    Repeat = 1,
    PingPong = 2,
}

---@class TweenPlayer : Engine.Component
---@field _lstItems TweenItem[]
---@field _OnComplete ScriptEvent read-only
---@field _OnStart ScriptEvent read-only
---@field Get fun(a: Engine.SceneObject): TweenPlayer?
---@field AddTweenItem fun(self: TweenPlayer, a?: TweenItem)
---@field GetCount fun(self: TweenPlayer): integer
---@field ClearTweenList fun(self: TweenPlayer)
---@field RunTween fun(self: TweenPlayer, a: integer): TweenRunInfo?
---@field RunAllTween fun(self: TweenPlayer)
---@field RunGroup fun(self: TweenPlayer, a: integer)
---@field DelayRunAllTween fun(self: TweenPlayer)
---@field UseRotate fun(self: TweenPlayer, a: TweenItem): Engine.Tween?
---@field IsTweening fun(self: TweenPlayer): boolean
---@field IsTweening fun(self: TweenPlayer, a: integer): boolean
---@field IsGroupTweening fun(self: TweenPlayer, a: integer): boolean
---@field CancelAllTween fun(self: TweenPlayer, a?: boolean)
TweenPlayer = {}

---@enum TweenRotateMode
TweenRotateMode = {
    rotate_RectTransform = 0,
    rotate_Object = 1,
    rotateLocal_Object = 2,
}

---@class TweenRunInfo
---@field _tweenHandle Engine.Tween?
---@field item TweenItem?
---@field totalTime number
TweenRunInfo = {}

---@enum TweenScaleMode
TweenScaleMode = {
    scale_RectTransform = 0,
    scale_Object = 1,
}

---@class UIBackBlurFeature : Engine.RenderStep
---@field settings UIBackBlurFeatureSettings?
UIBackBlurFeature = {}

---@class UIBackBlurFeatureSettings
---@field downsampling integer
---@field blitMaterial Engine.Material?
---@field blurMaterial Engine.Material?

---@class UICanvasScaleAdapt : ScaleAdapter
---@field ScalerType UICanvasScaleAdapt.Type
---@field canvasScale Engine.ScreenScaler?
UICanvasScaleAdapt = {}

---@enum UICanvasScaleAdapt.Type
UICanvasScaleAdapt.Type = {
    Width = 1,
    Height = 2,
    WidthOrHeight = 3,
}

---@class UIChildObjects : Engine.Component

---@class UIData
---@field rectTransform Engine.RectTransform?
---@field Records UIRecord
---@field image Engine.Image?
---@field text Engine.TextLabel?
---@field rawImage Engine.RawImage?
UIData = {}

---@class UIImageData

---@class UIImageManager : Engine.Component

---@class UIImageScaleAdapt : ScaleAdapter

---@class UILang : Engine.Component
---@field isUpdate boolean
---@field updateState LANG_UPDATE_STATE
---@field text Engine.TextLabel?
---@field tmp Engine.DistanceFieldLabel?
---@field key integer
---@field UpdateLang fun(self: UILang)
UILang = {}

---@class UIModelRTTool : Engine.Component
---@field PlayAlphaTween fun(self: UIModelRTTool)
UIModelRTTool = {}

---@class UIModelRoot : Engine.Component
---@field Offset Engine.Vec3
---@field offsetScale number
---@field angle Engine.Vec3
---@field UpdateContent fun(self: UIModelRoot)
UIModelRoot = {}

---@class UIParticle : Engine.Component
UIParticle = {}

---@class UIRecord
---@field Data table<string, string>
UIRecord = {}

---@class UIRectScaleAdapt : ScaleAdapter

---@class UITabBar : Engine.ToggleGroup
---@field btnlist Engine.Toggle[]
---@field index integer
---@field addTabBtn fun(self: UITabBar, a: Engine.Toggle)
---@field addEvent fun(self: UITabBar, a?: function)
---@field setIndex fun(self: UITabBar, a: integer)
---@field getIndex fun(self: UITabBar): integer
---@field getBtnLen fun(self: UITabBar): integer
---@field SetEnable fun(self: UITabBar, a: integer, b: boolean)
UITabBar = {}

---@class UITemplate : Engine.Component

---@class UITitle : Engine.Component

---@class UIUpdateLang : Engine.Component
---@field langList UILang[]
---@field key integer
---@field UpdateLang fun(self: UIUpdateLang)
UIUpdateLang = {}

---@class UiBridge : Engine.Component
---@field TextComponent Engine.TextLabel?
---@field IsUpdate boolean
---@field text string
UiBridge = {}

---@class UpdateManager : Engine.Component

---@class VY_EditorFlyCamera : Engine.Component

---@class VY_SceneBillboardMarker : Engine.Component
---@field Render Engine.Renderer?
---@field Transf Engine.Transform?
VY_SceneBillboardMarker = {}

---@class VY_SceneLodObject : Engine.Component
---@field LOD1 Engine.Renderer?
---@field LOD2 Engine.Renderer?
---@field LOD3 Engine.Renderer?
---@field LOD2Start number
---@field LOD3Start number
---@field MaxViewDistance number
---@field Mode integer
---@field Interval number
---@field PlayerCamera Engine.Transform?
---@field OldPlayerPos Engine.Vec3
---@field ObjLodStatus integer
---@field ActivateLODScrpt fun(self: VY_SceneLodObject)
---@field ActivateLODLay fun(self: VY_SceneLodObject)
VY_SceneLodObject = {}

---@class VY_SceneObjectSettings : Engine.Component

---@class VY_ScenePartMarker : Engine.Component
VY_ScenePartMarker = {}

---@class VY_ScenePlantMarker : Engine.Component
VY_ScenePlantMarker = {}

---@class VY_ThirdPersonController : Engine.Component
---@field PlayAction fun(self: VY_ThirdPersonController, a: string, b?: function)
---@field EndSkill fun(self: VY_ThirdPersonController)

---@class VoiceChatManager : Engine.Component
---@field Instance VoiceChatManager? static read-only
---@field luaOnUploadFileComplete function?
---@field luaOnDownloadFileComplete function?
---@field luaOnPlayFileComplete function?
---@field luaOnSpeechToTextComplete function?
---@field luaOnTranlateTextComplete function?
---@field luaOnEnterRoomComplete function?
---@field luaOnExitRoomComplete function?
---@field luaOnEndpointsUpdateInfo function?
---@field Init fun(self: VoiceChatManager)
---@field InitCallback fun(self: VoiceChatManager)
---@field ClearLuaCallback fun(self: VoiceChatManager)
---@field Destroy fun(self: VoiceChatManager)
VoiceChatManager = {}

---@class VoiceString
---@field value string
---@field New fun(a: string): VoiceString?
VoiceString = {}

---@class VolumeRender
---@field volume Engine.Volume?
---@field dayProfile Engine.VolumeProfile?
---@field nightfallProfile Engine.VolumeProfile?
---@field nightProfile Engine.VolumeProfile?

---@class VolumetricLight : Engine.VolumeOverride
---@field resolutionScale number
---@field intensity number
---@field blurWidth number
---@field fadeRange number
---@field numSamples integer
---@field sunColor Engine.Color
---@field sunOffset Engine.Vec3
---@field skipFrameNum integer
---@field IsTileCompatible fun(self: VolumetricLight): boolean
---@field IsUseLegacy fun(self: VolumetricLight): boolean
VolumetricLight = {}

---@class VolumetricLightScattering : Engine.RenderStep
---@field _settings VolumetricLightScatteringSettings?
VolumetricLightScattering = {}

---@class VolumetricLightScatteringSettings
---@field maxNumSamples integer

---@class VolumetricLightSetup
---@field defaultSetup VolumetricLightSetup static read-only
---@field enabled boolean
---@field volumetricLight VolumetricLight?
---@field Setup fun(self: VolumetricLightSetup)
---@field Reset fun(self: VolumetricLightSetup)
---@field Configure fun(self: VolumetricLightSetup, a: RenderQualityManager)
VolumetricLightSetup = {}

---@class WaterWave : Engine.VolumeOverride
---@field distanceFactor number
---@field timeFactor number
---@field totalFactor number
---@field waveWidth number
---@field waveSpeed number
---@field waveStartTime number
---@field startPos Engine.Vec4
---@field downSample integer
---@field DownSampleNum number
---@field IsTileCompatible fun(self: WaterWave): boolean
WaterWave = {}

---@class WaterWaveEffect : PostEffectBase
---@field _material Engine.Material? read-only
---@field distanceFactor number
---@field timeFactor number
---@field totalFactor number
---@field waveWidth number
---@field waveSpeed number
---@field waveStartTime number
---@field startPos Engine.Vec4
---@field PlayWaterEffect fun(self: WaterWaveEffect, a: number, b: number)
WaterWaveEffect = {}

---@class WaterWaveEffectComponent : Engine.Component
---@field Volume Engine.Volume?
---@field waveStartTime number
---@field StartPlayWaterEffect fun(self: WaterWaveEffectComponent, a: number, b: number, c: number, d: number, e: number, f: number, g: number, h: number, i: integer)
WaterWaveEffectComponent = {}

---@class WaterWaveRenderFeature : Engine.RenderStep
---@field settings WaterWaveRenderFeatureSettings?
WaterWaveRenderFeature = {}

---@class WaterWaveRenderFeatureSettings

---@class WaypointCam : Engine.Component

---@class WeatherCurve
---@field FogStart Engine.Curve
---@field FogEnd Engine.Curve
---@field HeightStart Engine.Curve
---@field HeightEnd Engine.Curve
---@field HeightfogScale Engine.Curve
---@field DirectionalIntensity Engine.Curve
---@field DirectionalScale Engine.Curve
---@field DirectionalPower Engine.Curve
---@field FogColor Engine.ColorGradient
---@field SunColor Engine.ColorGradient
---@field DirectionalColor Engine.ColorGradient

---@class WebRequestLoader
---@field url string read-only
---@field savePath string read-only
---@field TimeOut number
---@field progress number read-only
---@field downloadSize integer read-only

---@class WebRequestManager : Engine.Component
---@field UNKWONERRORCODE any constant
---@field TIMEOUTERRORCODE any constant
---@field Instance WebRequestManager? static read-only
---@field WebRequestDownload fun(self: WebRequestManager, a: string, b: string, c?: function, d?: function, e?: function, f?: function): WebRequestLoader?
---@field LuaWebRequestDownload fun(self: WebRequestManager, a: string, b: string, c?: function, d?: function)
---@field RemoveWebRequest fun(self: WebRequestManager, a?: WebRequestLoader)
---@field AbortWebRequest fun(self: WebRequestManager)
WebRequestManager = {}

---@class WhiteBlackFlashFeature : Engine.RenderStep
---@field m_Fade number
WhiteBlackFlashFeature = {}

---@class WwwDownLoadFile : Engine.Component
---@field Instance WwwDownLoadFile? static read-only
---@field _limitCacheWriteSize number
---@field _writeAssetInfoCount integer
---@field SetAssetInfos fun(self: WwwDownLoadFile)
---@field UpdateAssetInfo fun(self: WwwDownLoadFile, a: string, b: boolean, c: string, d: string)
---@field WriteAssetInfoImmediately fun(self: WwwDownLoadFile, a: boolean)
---@field SetWriteAssetInfoSizeLimit fun(self: WwwDownLoadFile, a: number)
---@field SetWriteAssetInfoCount fun(self: WwwDownLoadFile, a: integer)
---@field LoadFile fun(self: WwwDownLoadFile, a: string, b: function, c: boolean)
---@field ReadServerAssetInfo fun(self: WwwDownLoadFile)
---@field ClearServerAssetInfo fun(self: WwwDownLoadFile)
WwwDownLoadFile = {}

---@class WwwDownLoadManager : Engine.Component
---@field Instance WwwDownLoadManager? static read-only
---@field DownloadFile fun(self: WwwDownLoadManager, a: string, b: string, c?: function, d?: function)
WwwDownLoadManager = {}

---@class ZazizoZirAgent
---@field CREATE_ROLE any constant
---@field LEVEL_UP any constant
---@field ENTRY_SERVER any constant
---@field GetInstance fun(): ZazizoZirAgent
---@field init fun(self: ZazizoZirAgent)
---@field doLogin fun(self: ZazizoZirAgent)
---@field doLogout fun(self: ZazizoZirAgent)
---@field exit fun(self: ZazizoZirAgent)
---@field doCharge fun(self: ZazizoZirAgent, a: string, b: string, c: integer, d: string, e: string, f: string, g: string, h: string)
---@field setRoleData fun(self: ZazizoZirAgent, a: string, b: string, c: string, d: string, e: string, f: string, g: string, h: string)
---@field setRoleData fun(self: ZazizoZirAgent, a: string, b: string, c: string, d: string, e: string, f: string, g: string, h: string, i: string)
---@field getPushToken fun(self: ZazizoZirAgent)
---@field Scan fun(self: ZazizoZirAgent, a: string)
---@field talvikInvokeMethod fun(self: ZazizoZirAgent, a: string, b: string)
---@field reportEvent fun(self: ZazizoZirAgent, a: string)
---@field getUuid fun(self: ZazizoZirAgent): string
---@field getDeviceInfos fun(self: ZazizoZirAgent): string
---@field GetCorva_Auth fun(self: ZazizoZirAgent)
ZazizoZirAgent = {}

---@class ZazizoZirCallback : Engine.Component
---@field INIT any constant
---@field LOGIN any constant
---@field LOGOUT any constant
---@field PAY any constant
---@field EXIT any constant
---@field PUSH any constant
---@field COMPAT_CALLBACK any constant
---@field BACK any constant
---@field PURL any constant
---@field CODE_SUCC any constant
---@field EXIT_TYPE_GAME any constant
---@field EXIT_TYPE_CHANNEL any constant
---@field InitSuccEvent ScriptEvent read-only
---@field InitFailureEvent ScriptEvent read-only
---@field LoginSuccEvent ScriptEvent read-only
---@field LoginFailureEvent ScriptEvent read-only
---@field LogoutEvent ScriptEvent read-only
---@field PaySuccEvent ScriptEvent read-only
---@field PayFailureEvent ScriptEvent read-only
---@field GameExitEvent ScriptEvent read-only
---@field ChannelExitEvent ScriptEvent read-only
---@field GetPushTokenEvent ScriptEvent read-only
---@field CompatCallbackEvent ScriptEvent read-only
---@field BackKeyEvent ScriptEvent read-only
---@field PRULCallbackEvent ScriptEvent read-only
---@field onTalvikMessageCallback fun(self: ZazizoZirCallback, a: string)
ZazizoZirCallback = {}

---@class ZoomBlur : Engine.VolumeOverride
---@field focusPower number
---@field focusDetail integer
---@field downSample integer
---@field focusScreenPosition Engine.Vec2
---@field referenceResolutionX integer
---@field IsTileCompatible fun(self: ZoomBlur): boolean
ZoomBlur = {}

---@class ZoomBlurComponent : Engine.Component
---@field time number
---@field focusPower number
---@field volume Engine.Volume?
---@field StartZoom fun(self: ZoomBlurComponent, a: number, b: number)
ZoomBlurComponent = {}

---@class ZoomBlurRenderFeature : Engine.RenderStep
---@field settings ZoomBlurRenderFeatureSettings?
ZoomBlurRenderFeature = {}

---@class ZoomBlurRenderFeatureSettings
---@field renderPassEvent integer
---@field material Engine.Material?
---@field bloomMaterial Engine.Material?
---@field bloomStep integer
---@field centerRaduis number
---@field downSample integer

---@class ZoomBlurSetup
---@field defaultSetup ZoomBlurSetup static read-only
---@field enabled boolean
---@field focusPower number
---@field focusDetail integer
---@field downSample integer
---@field zoomBlur ZoomBlur?
---@field Setup fun(self: ZoomBlurSetup)
---@field Reset fun(self: ZoomBlurSetup)
---@field Configure fun(self: ZoomBlurSetup, a: RenderQualityManager)
ZoomBlurSetup = {}
