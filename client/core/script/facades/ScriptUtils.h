#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/reflect/ScriptFunction.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {
class AnimationClip;
class Animator;
class Bundle;
class Button;
class ClipPlayer;
class DepthOfField;
class DropDown;
class Image;
class InputField;
class NavMeshAgent;
class PipelineRenderer;
class RawImage;
class RenderStep;
class Renderer;
class ScrollArea;
class SimpleDownload;
class SkinnedMeshRenderer;
class Slider;
class VolumeOverride;
class WebRequest;
struct RaycastHit;
}  // namespace engine

namespace lumora {

class UIBackBlurFeature;
class ZoomBlurRenderFeature;

/// What the scripts call for work that would be slow or awkward in Lua. Vectors and colours mostly travel as
/// separate numbers, so that such a call allocates nothing. Main thread only.
///
/// A pointer parameter may be missing: the member then does nothing, or gives zeros or none. A missing
/// reference parameter, or an object that lacks the component a member works on, is an error of the calling
/// script and changes nothing. The names are those that existing scripts use, misspellings included.
///
/// Each group of members below has a source file of its own, named after the group.
class ScriptUtils {
public:
    using Xy = std::tuple<float, float>;
    using Xyz = std::tuple<float, float, float>;
    using Xyzw = std::tuple<float, float, float, float>;
    using TextCallback = std::function<void(std::string text)>;

    static void Describe(engine::TypeBuilder<ScriptUtils>& type);

    static inline engine::Ref<engine::Camera> UICamera;
    static inline engine::Ref<engine::Camera> MainCamera;

    /// Finds the two cameras and fits the scaler of "UI_Root" to the screen. The scripts call it once the
    /// first scene's cameras and UI root exist.
    static void Init();
    /// Keeps the materials and shaders that only this class refers to from being released as unused.
    static void HoldAssets();

    // Files

    /// 32 lowercase hexadecimal digits; empty when there is no such file.
    static std::string GetAssetMD5(const std::string& path);
    /// The MD5 under which the package stores a bundle.
    static std::optional<std::string> ChangeAssetPath(const std::string& name);
    /// The stored name for the asset's file name without its folders and extension.
    static std::optional<std::string> GetStreamingAssetObfuName(const std::string& assetName);
    static bool FileExists(const std::string& path);
    /// Empty when there is no such file.
    static std::string ReadFileText(const std::string& path);
    static std::string ReadFileTextByResources(const std::string& path);
    /// Makes missing folders, and skips an empty text. A failure is logged and keeps the old file.
    static void WriteFileText(const std::string& path, const std::string& text);
    /// The folder must exist. A failure is logged and gives false.
    static bool FileWriteBytes(const std::string& path, const std::optional<std::string>& bytes);
    /// Does nothing when there is no such file. One at `newPath` is replaced, and kept when the move fails.
    static void MoveFile(const std::string& path, const std::string& newPath);
    static void DeleteFile(const std::string& path);
    /// With all that is in it. No failure is reported.
    static void DeleteDirectory(const std::string& directory);

    // Updates

    /// These eight forward to `WwwDownLoadFile`.
    static void UpdateAssetInfos(const std::string& assetName, bool isEnd, const std::string& md5,
                                 const std::string& size);
    static void SetLocalAssetInfos();
    static void WriteAssetInfoImmediately(bool isForce);
    static void SetWriteAssetInfoSizeLimit(float size);
    static void SetWriteAssetInfoCount(int count);
    static void ReadFile(const std::string& path, TextCallback callback);
    static void ReadPackFile(const std::string& path, TextCallback callback);
    static void ClearServerAssetInfoFile();
    /// Of the server's version. Until that has been fetched the first gives none and the second throws.
    static std::optional<std::string> GetPackInfo();
    static std::string GetVersionCode();
    /// The content server's resource root.
    static std::string GetCdnUrl();
    /// These three forward to `LuaManager`.
    static int GetLuaABListSize();
    static void AddLuaAssetBundle(const std::string& name, engine::Ref<engine::Bundle> bundle);
    static void AddCanUnloadLuaAssetBundleList(const std::vector<std::string>& names);

    // Texts

    /// These three forward to `StringEncrypt`.
    static std::optional<std::string> EncryptStr(const std::string& text, const std::string& key);
    static std::optional<std::string> DecryptStr(const std::string& text, const std::string& key);
    static std::string Base64Decode(const std::string& text, const std::string& encoding);
    /// Bytes and texts are both strings, so these two only replace what is not UTF-8 by U+FFFD.
    static std::string BytesToStr(const std::string& bytes);
    static std::string StrToBytes(const std::string& text);
    static void SetClipboard(const std::string& text);
    static std::string GetClipboard();
    /// Parses and logs a 64-bit integer, for a script that checks that it gets every bit.
    static std::int64_t TestBigNumber(const std::string& text);

    // Requests

    /// A POST that is not sent yet. `headerText` is "name,value,name,value": an odd count gives none, and a
    /// repeated name or a line break throws.
    static std::shared_ptr<engine::WebRequest> GetWebRequestObj(const std::string& url,
                                                                const std::string& body,
                                                                const std::string& headerText);
    /// The same POST, sent at once.
    static std::shared_ptr<engine::SimpleDownload> GetWWWObj(const std::string& url, const std::string& body,
                                                             const std::string& headerText);
    /// Starts `ReportPing` on the shared routine host. `entries` must not hold "ping".
    static void SendAFCommonInfo(const std::string& eventName,
                                 const std::optional<std::map<std::string, std::string>>& entries);

    // Diagnostics

    /// Everything, or only errors, assertions and exceptions. The scripts' `print` passes the same filter.
    static void SetLogEnable(bool enable);
    /// Never lowers the stored level.
    static void SetPlayerMaxLevelToPrefs(int level);
    /// Does nothing while no "FpsCounter" is shown.
    static void SetActiveFPSMemoryCounter(bool show);
    /// In MiB.
    static float GetSystemHeapSize();
    /// In KiB; 0 without a main state.
    static int GetLuaMemorySize();
    /// Scripts ask for these four sizes of the binding's object pools. It has none, so they are 0.
    static int GetPoolListCount();
    static int GetBackMapListCount();
    static int GetPoolListNullObjCount();
    static int GetObjectListCount();

    // Transforms

    /// `changeFlag` adds 4 for x, 2 for y and 1 for z; outside 1 to 7 nothing changes.
    static void SetLocalPosition(engine::Transform& transform, float x, float y, float z, int changeFlag);
    static void SetPosition(engine::Transform& transform, float x, float y, float z);
    static void SetLocalScale(engine::Transform& transform, float x, float y, float z);
    /// These two take Euler angles.
    static void SetLocalRotation(engine::Transform& transform, float x, float y, float z);
    static void SetRotation(engine::Transform& transform, float x, float y, float z);
    static Xyz GetPosition(const engine::Transform* transform);
    static Xyz GetLocalPosition(const engine::Transform* transform);
    static Xyz GetEulerAngles(const engine::Transform* transform);
    static Xyz GetObjTransformForward(const engine::Transform* transform);
    /// These four give and take quaternions.
    static Xyzw GetLocalRotation(const engine::Transform* transform);
    static Xyzw GetRotation(const engine::Transform* transform);
    static void SetLocalRotationQuatern(engine::Transform* transform, float x, float y, float z, float w);
    static void SetRotationQuatern(engine::Transform* transform, float x, float y, float z, float w);
    static void LookAt(engine::Transform* transform, float x, float y, float z);
    /// The vector turned and scaled from the transform's space into the world.
    static Xyz GetTransformVector(const engine::Transform* transform, float x, float y, float z);
    /// Turns the object about an axis through a point, both in the world. Also "RotationWithPointByXYZ".
    static void RotationWithPoint(engine::SceneObject& object, float x, float y, float z, float axisX,
                                  float axisY, float axisZ, float degrees);
    static void NavMeshAgentMoveByRelative(engine::NavMeshAgent* agent, float x, float y, float z);
    static Xyz WorldToViewportPoint(const engine::Camera* camera, float x, float y, float z);
    static Xyz ViewportToWorldPoint(const engine::Camera* camera, float x, float y, float z);
    /// Column by column.
    static engine::Mat4 NewMatrix4x4(const std::array<float, 16>& elements);

    // Hierarchy

    /// These two take a path such as "Panel/Title", and give none when nothing is there.
    static engine::Ref<engine::Transform> FindTr(const engine::SceneObject& object, const std::string& path);
    static engine::Ref<engine::SceneObject> FindGo(const engine::SceneObject& object,
                                                   const std::string& path);
    /// A child's component, or the child itself for an empty `type`. With a class or nil for `type`, the
    /// object's `UIChildObjects` is asked for `name` first; with a class's name, `name` is only a path.
    static engine::Value GetChild(const engine::SceneObject* object, const std::string& name,
                                  const engine::Value& type);
    static void SetActive(engine::Transform& transform, bool active);
    /// Makes it the last of its siblings, which is the topmost on a canvas.
    static void SetPop(engine::SceneObject& object);
    /// A negative index does nothing. Also "SetObjSibling".
    static void SetSiblingIndex(engine::SceneObject* object, int index);
    /// -1 for a missing object.
    static int GetSiblingIndex(const engine::SceneObject* object);
    /// A clone below a new sibling "canvasObj" with a canvas of its own, which can lift it above the others.
    static engine::Ref<engine::SceneObject> CloneObjWithCanvas(const engine::SceneObject& object);
    /// Only a component of the game or of the UI toolkit: none for a transform, a camera, a renderer and the
    /// like.
    static engine::Ref<engine::Component> GetBehaviourByComponentName(const engine::SceneObject& object,
                                                                      const std::string& typeName);
    static engine::Ref<engine::Component> GetOrAddComponent(engine::SceneObject& object,
                                                            const engine::Type& type);

    // Layout

    /// `changeFlag` is 1 for y, 2 for x and 3 for both; any other changes nothing.
    static void SetSizeDelta(engine::RectTransform& rect, float x, float y, int changeFlag);
    /// These four do nothing for an object without a rect transform.
    static void SetAnchorPosition(engine::SceneObject& object, float x, float y, int changeFlag);
    static void SetRectTrSize(engine::SceneObject& object, float width, float height);
    static void SetRectTrAnchor(engine::SceneObject& object, float minX, float minY, float maxX, float maxY);
    static void SetRectTransfromPivot(engine::SceneObject& object, float x, float y);
    /// Width and height.
    static Xy GetRectTrSize(const engine::SceneObject& object);
    static void SetAnchoredPos(engine::SceneObject& object, int x, int y);
    /// `axis` is 0 for x and 1 for y; any other changes nothing.
    static void SetAnchoredPosByFlag(engine::SceneObject& object, int x, int y, int axis);
    static void AddAnchorPositionX(engine::SceneObject& object, float dx);
    static engine::Vec2 GetAnchoredPos(const engine::SceneObject& object);
    /// The local position, with a z of 0.
    static void SetPos(engine::SceneObject& object, int x, int y);
    static void SetRectTrOffset(engine::SceneObject& object, int left, int bottom, int right, int top);
    /// "x:y:x:y" of the lower left and the upper right corner.
    static std::string GetWorldCornerToString(const engine::RectTransform& rect);
    /// "width,height", after laying the rectangle out.
    static std::string GetRectTrPreferredSizeImmediate(engine::RectTransform& rect);
    static void ForceRebuildLayoutImmediate(engine::RectTransform& rect);
    static void UpdateContentFitter(engine::SceneObject& object);
    /// These two need a horizontal or vertical layout group.
    static void SetLayoutGroupPadding(engine::SceneObject& object, float left, float right, float top,
                                      float bottom);
    static void SetLayoutGroupChildAlignment(engine::SceneObject& object, engine::Alignment alignment);
    static void SetTextAlignment(engine::TextLabel& label, engine::Alignment alignment);
    static void SetTextHorAndVerOverflow(engine::TextLabel& label, engine::HorizontalOverflow horizontal,
                                         engine::VerticalOverflow vertical);
    /// These two also stop the area's coasting.
    static void ScrollVerticalNormalizedPosition(engine::ScrollArea& area, float position);
    static void ScrollHorizontalNormalizedPosition(engine::ScrollArea& area, float position);
    static float GetScrollVerticalNormalizedPosition(const engine::ScrollArea& area);
    /// Switches between scrolling behind a mask and growing to fit the content.
    static void SetScrollViewState(engine::SceneObject& object, bool scrolls);

    // Listeners. Each adds one more to the control's event, also when it is given the same function again.

    /// These two call the function with the button's object. The second adds a missing button, with no
    /// transition.
    static void AddButtonListener(engine::Button& button, const engine::ScriptFunction& function);
    static void AddOnClickListener(engine::SceneObject& object, const engine::ScriptFunction& function);
    /// These two keep the calls that the template has set up.
    static void RemoveButtonListener(engine::Button& button);
    static void RemoveOnClickListener(engine::SceneObject& object);
    /// These five call the function with the control's new value.
    static void SetDropDownValueChange(engine::DropDown& dropDown, const engine::ScriptFunction& function);
    static void AddSliderValueChange(engine::Slider& slider, const engine::ScriptFunction& function);
    static void AddScrollRectValueChange(engine::ScrollArea& area, const engine::ScriptFunction& function);
    static void AddInputFieldValueChange(engine::InputField& field, const engine::ScriptFunction& function);
    static void AddInputFieldValueChangeEnd(engine::InputField& field,
                                            const engine::ScriptFunction& function);
    /// Appends the options of "one#two", empty ones too.
    static void SetDropDownOptions(engine::DropDown* dropDown, const std::string& text);

    // Looks

    /// Shows it grey, through the game's shader "UI/DefaultGray", or normal again. Only one replaced material
    /// is remembered, so an image that turns normal gets that of the image that was last switched.
    static void SetImageGray(engine::Image* image, bool isNormal);
    /// The same for the object's own graphic, which keeps the grey material either way.
    static void SetObjectGray(engine::SceneObject* object, bool isNormal);
    static void SetImageColor(engine::Image& image, float r, float g, float b, float a);
    static void SetRawImageColor(engine::RawImage& image, float r, float g, float b, float a);
    static void SetImageAlph(engine::Image* image, float alpha);
    /// Does nothing for an object without an outline.
    static void SetOutLineColor(engine::SceneObject& object, float r, float g, float b, float a);
    /// These add the effect when it is missing.
    static void SetOutLine(engine::SceneObject& object, bool on);
    static void SetTextShadow(engine::SceneObject& object, bool on);
    static void SetTextGriadient(engine::SceneObject& object, bool on);

    // Pointer

    /// Puts a UI element over a point of the world. Does nothing until both cameras are set.
    static void FollowTargetByUI(engine::Transform* follower, const engine::Transform* target, float offsetX,
                                 float offsetY, float offsetZ);
    /// Moves `rect` to where the event points on the plane of `area`.
    static void ObjFollowMouse(engine::RectTransform& rect, const engine::RectTransform& area,
                               const engine::PointerEvent& event);
    /// Of the first finger. Throws when there is none.
    static Xyz GetInputMousePosition();
    /// A screen point in the space of the object's own canvas. The first gives zeros when it has none.
    static Xy GetScreenLocalPointToXYZ(const engine::SceneObject* object, float x, float y, float /*z*/);
    static engine::Vec2 GetScreenLocalPoint(const engine::SceneObject& object, engine::Vec2 screenPoint);
    /// Whether more than `count` UI elements lie under the pointer.
    static bool CheckGUIRaycastObjectsCount(int count);
    /// Whether a finger is down and more than one lies under it.
    static bool CheckGuiRaycastObjects();
    /// Whether the topmost element under the pointer is the object or lies below it.
    static bool CheckClickObjChild(const engine::SceneObject& object);
    /// The `instanceId`s of the elements at a screen point, topmost first, joined by ":". Needs `Init`.
    static std::string CheckClickObjChild2(float x, float y);
    /// Whether more than `count` elements lie under the first finger or else the pointer, and if so the
    /// topmost.
    static std::tuple<bool, engine::Ref<engine::SceneObject>> CheckRaycastAndChild(int count);
    /// Whether the pointer is inside any of the rectangles, and whether a screen point is inside one, both as
    /// `UICamera` sees them.
    static bool RectangleContainsScreenPoint(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    static bool RectangleContainsScreenPoint2(const engine::SceneObject& object, float x, float y,
                                              float /*z*/);
    /// Empty records for `Physics::RaycastNonAlloc` to fill.
    static std::vector<std::shared_ptr<engine::RaycastHit>> GetRaycastHitArray(int length);

    // Pipeline

    /// The depth of field in the shared profile of the first volume on or below the object, switched off.
    static engine::Ref<engine::DepthOfField> GetDepthOfFieldComponent(engine::SceneObject& object);
    static void SetVolumeComponentActive(engine::VolumeOverride* effect, bool active);
    /// A missing camera means the main one.
    static void SetCameraGrabScreen(engine::Camera* camera, bool grab);
    /// These three give none when the renderer has no step of that name and class.
    static engine::Ref<engine::RenderStep> GetRendererFeature(const engine::PipelineRenderer& renderer,
                                                              const std::string& name);
    static engine::Ref<UIBackBlurFeature> GetUIBackBlurFeature(const engine::PipelineRenderer& renderer,
                                                               const std::string& name);
    static engine::Ref<ZoomBlurRenderFeature> GetZoomBlurRenderFeature(
        const engine::PipelineRenderer& renderer, const std::string& name);
    /// These three do nothing unless the renderer has the step under the name of its class.
    static void ChangeDistortionMat(const engine::PipelineRenderer& renderer,
                                    engine::Ref<engine::Material> material);
    static void ChangeDistortionMatIsFull(const engine::PipelineRenderer& renderer, bool isFullScreen);
    static void ChangeVolumetricLightScatteringMaxSamples(const engine::PipelineRenderer& renderer,
                                                          int count);
    /// For the default renderer.
    static void ChangeTransparentReceiveShadowState(bool receive);
    /// The density of the grass that the object's `SceneVolumeLOD` grades, if it has one.
    static void ChangeSceneVolumeLODInstanceLev(const engine::SceneObject& object, float level);
    /// For the object and all below it, but objects with a `DistortionObj` go on the distortion's layer.
    static void SetEffectLayer(engine::SceneObject& effect, int layer);
    /// Does nothing; scripts still call it.
    static void AddScreenPostProcessingComponent(const engine::Camera*, const std::string& /*assetPath*/) {}

    // ImageEffects. Each takes the object of a camera, and adds the effect when it is missing.

    /// An effect that exists keeps its values, and only starts another ripple.
    static void ShowWaterWaveEffect(engine::SceneObject& object, float x, float y, float totalFactor,
                                    float waveSpeed, float distanceFactor, float timeFactor, float waveWidth);
    static void StartRadialBlurEffect(engine::SceneObject& object, float downSample, float blurSize,
                                      float radial);
    static void StartColorAdjustEffect(engine::SceneObject& object, const engine::Color& color,
                                       int brightness, float contrast, float saturation, float downSample);
    static void EndWaterWaveEffect(const engine::SceneObject& object);
    static void EndRadialBlurEffect(const engine::SceneObject& object);
    static void EndColorAdjustEffect(const engine::SceneObject& object);

    // Models

    static void SetMaterialVector(engine::Material& material, const std::string& name, float x, float y,
                                  float z, float w);
    /// The arrays "_typeArr" and "_colorArr".
    static void SetMatFloatArray(engine::Material& material, const std::vector<float>& numbers);
    static void SetMatColorArray(engine::Material& material, const std::vector<engine::Color>& colors);
    static void SetShadowCastMode(engine::Renderer* renderer, engine::ShadowCasting mode);
    /// These two change the own material of the first skinned renderer on or below the object, to the game's
    /// shaders "Custom/Object_UIshadow", and "Custom/Object_Alpha" or "Custom/MainPlayer". -999 keeps a
    /// value.
    static void SetUIShadow(engine::SceneObject& object, float high, float posZ);
    static void ChangeModelAlphaByTime(bool isAlpha, engine::SceneObject* object, float alpha);
    /// `names` are paths below `target`, joined by ",". One that is not found leaves its slot empty.
    static void ShareSkeletonInstanceWithName(engine::SkinnedMeshRenderer& renderer,
                                              const engine::SceneObject& target, const std::string& names);
    static void ReleaseHairBones(engine::SkinnedMeshRenderer& renderer);
    static engine::Ref<engine::AnimationClip> GetClip(const engine::Animator* animator,
                                                      const std::string& name);
    /// 0 always animates, 1 leaves the pose of an unseen model alone, and any other number stops it.
    static void SetAnimatorCullingModel(engine::Animator* animator, int index);
    /// Adds the clip under its own name and makes it the default.
    static void SetAnimationClicp(engine::ClipPlayer& player, engine::AnimationClip& clip);

    // Scene

    /// Finds `MainCamera` anew.
    static void ChangeSceneComplete();
    static void SetFog(bool fog);
    /// Merges the meshes from `root` down into static batches.
    static void SceneObjCombine(engine::SceneObject& root);
    /// A one-way jump for navigation agents. It and its two ends are children of "OffMeshLinkParent".
    static engine::Ref<engine::SceneObject> AddOffMeshLink(engine::Vec3 start, engine::Vec3 end,
                                                           const std::string& name);
    /// Shows what the camera sees now. All snapshots share one texture, of half the first camera's size.
    static void SetRawImageTex(engine::RawImage& image, engine::Camera& camera);
    /// Below 2 (normal), bundles and their assets are read in the background one at a time.
    static void SetLoadingPriority(int level);

private:
    using Builder = engine::TypeBuilder<ScriptUtils>;

    static void DescribeFiles(Builder& type);
    static void DescribeUpdates(Builder& type);
    static void DescribeTexts(Builder& type);
    static void DescribeRequests(Builder& type);
    static void DescribeDiagnostics(Builder& type);
    static void DescribeTransforms(Builder& type);
    static void DescribeHierarchy(Builder& type);
    static void DescribeLayout(Builder& type);
    static void DescribeListeners(Builder& type);
    static void DescribeLooks(Builder& type);
    static void DescribePointer(Builder& type);
    static void DescribePipeline(Builder& type);
    static void DescribeImageEffects(Builder& type);
    static void DescribeModels(Builder& type);
    static void DescribeScene(Builder& type);

    static engine::Ref<engine::Material> GrayMaterial();

    static inline engine::Ref<engine::Material> _grayMaterial;
    static inline engine::Ref<engine::Material> _myMaterial;
    static inline engine::Ref<engine::Shader> _objectAlphaShader;
    static inline engine::Ref<engine::RenderTexture> _renderTexture;

    // Reused by the hit tests that scripts make every frame.
    static inline std::optional<engine::PointerEvent> pointerEventData;
    static inline std::vector<engine::Ref<engine::SceneObject>> raycastResult;
    static inline engine::PointerEvent m_EventData;
    static inline std::vector<engine::Ref<engine::SceneObject>> m_checkUIRayCastResultList;
};

}  // namespace lumora
