---@meta
-- What Orvane gives its scripts, for editors to complete; scripts.md is the guide.
-- Generated from the bindings by `cmake --build build/release --target refresh-reference`. Do not edit.

---@class AStar
---@field COST_MAXVALUE integer constant
---@overload fun(grid?: Grid): AStar
AStar = {}

---@param grid? Grid
function AStar:InitGrid(grid) end

---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
---@return Vector2[]?
function AStar:FindPath(number, number_2, number_3, number_4) end

---@class AboutVFXGhostItem
---@field Mesh Mesh?
---@field Matrix Matrix4
---@field Mat Material?
---@field Age number
---@field FadeLerp number
---@field Alpha number
---@overload fun(mesh?: Mesh, matrix4: Matrix4, material?: Material): AboutVFXGhostItem
AboutVFXGhostItem = {}

---@class AboutVFXGhostTrail: Component, Object
---@field openGhostTrail boolean
---@field ghostMaterial Material?
---@field intervalTime number
---@field lifeTime number
---@field fadeTime number
AboutVFXGhostTrail = {}

---@enum Alignment
Alignment = {
    Automatic = 0,
    Left = 1,
    Center = 2,
    Right = 3,
}

---@class Anchor: Component, Object
---@field point Pivot
---@field offset Vector2
---@field stretch Stretch
---@field margin Vector2
---@field target Widget?
Anchor = {}

function Anchor:Apply() end

---@class AnimationClip: Asset, Object
---@field length number read-only
---@field loops boolean read-only
AnimationClip = {}

---@class Animator: Component, Object
---@field controller AnimatorController?
---@field speed number
---@field layerCount integer read-only
Animator = {}

---@param text string
---@param integer? integer
---@param number? number
---@return boolean
function Animator:Play(text, integer, number) end

---@param number number
function Animator:Update(number) end

---@param integer integer
---@return AnimatorState?
function Animator:CurrentState(integer) end

---@param integer integer
---@return AnimatorState?
function Animator:NextState(integer) end

---@class AnimatorController: Asset, Object
AnimatorController = {}

---@class AnimatorState
---@field name string read-only
---@field clip AnimationClip? read-only
---@field length number read-only
---@field loops boolean read-only
---@field progress number read-only
---@field weight number read-only
AnimatorState = {}

---@class App
---@field targetFrameRate integer static
App = {}

---@param integer? integer
function App.Quit(integer) end

---@class AppConst
---@field DebugMode boolean constant
---@field ExampleMode boolean constant
---@field UpdateMode boolean constant
---@field AutoWrapMode boolean constant
---@field UsePbc boolean constant
---@field UseLpeg boolean constant
---@field UsePbLua boolean constant
---@field UseCJson boolean constant
---@field UseSproto boolean constant
---@field LuaEncode boolean constant
---@field TimerInterval integer constant
---@field GameFrameRate integer constant
---@field AppName string constant
---@field AppPrefix string constant
---@field WebUrl string constant
---@field UserId string? static
---@field SocketPort integer static
---@field SocketAddress string? static
---@field LuaBasePath string static read-only
---@field LuaWrapPath string static read-only
AppConst = {}

---@class AspectUtility: Component, Object
---@field maxAspectRatio Vector2
---@field minAspectRatio Vector2
---@field landscapeModeOnly boolean
---@field instance AspectUtility? static read-only
---@field uiRoot WidgetRoot? static read-only
---@field screenWidth integer static read-only
---@field screenHeight integer static read-only
---@field xOffset integer static read-only
---@field yOffset integer static read-only
---@field screenRect Rect static read-only
---@field mousePosition Vector2 static read-only
---@field guiMousePosition Vector2 static read-only
AspectUtility = {}

function AspectUtility.SetCamera() end

function AspectUtility.setBackgroundCam() end

function AspectUtility:UpdateLayout() end

---@param camera? Camera
function AspectUtility:setCameraRect(camera) end

---@class Asset: Object
Asset = {}

---@param text string
---@return Asset?
function Asset:Part(text) end

---@class AssetMgr
---@field instance AssetMgr static read-only
---@field useUpdate boolean static
---@field debugFlg boolean static
---@field _sceneDir string
---@field _lastUnloadTime number
---@field _resdientObjects table<string, SceneObject>
---@field _lastBundleLevel string?
---@field _lastBundleLevelGroup string?
---@field gcFlg integer
---@field printUseAssets boolean
---@field loadingCount integer read-only
AssetMgr = {}

function AssetMgr:Init() end

function AssetMgr:Step() end

function AssetMgr:Clear() end

function AssetMgr:AsyncLoadHandler() end

function AssetMgr:CheckClearMirror() end

---@param integer integer
function AssetMgr:RemoveAsync(integer) end

function AssetMgr:ClearLoaders() end

function AssetMgr:ClearLoadersCallback() end

---@param text string
---@param bundle? Bundle
---@param object? Object
---@param assetType AssetType
function AssetMgr:UpdateAsset(text, bundle, object, assetType) end

---@param text string
---@return Bundle?
function AssetMgr:GetAssetsAB(text) end

---@param text? string
---@param flag boolean
---@param integer integer
function AssetMgr:UnLoadAsset(text, flag, integer) end

function AssetMgr:UnloadAll() end

---@return string
function AssetMgr:GetCacheInfo() end

---@param flag boolean
function AssetMgr:GC(flag) end

---@param flag boolean
function AssetMgr:GC_ing(flag) end

---@param text string
---@param callback? function
---@param callback_2? function
function AssetMgr:LoadUpdateScene(text, callback, callback_2) end

---@param text string
---@param callback? function
---@param callback_2? function
function AssetMgr:LoadUpdateSceneEx(text, callback, callback_2) end

function AssetMgr:DestroyLastScene() end

---@param text? string
---@param text_2? string
function AssetMgr:DestroyScene(text, text_2) end

function AssetMgr:CleanSceneBundle() end

---@param text string
---@return boolean
function AssetMgr:HasSceneUpdate(text) end

---@return string?
function AssetMgr:GetSceneLevel() end

---@return string?
function AssetMgr:GetSceneLevelGroup() end

---@param text? string
---@param sceneObject? SceneObject
---@return boolean
function AssetMgr:RegisterDontDestroyObject(text, sceneObject) end

---@param text string
function AssetMgr:DestroyDontDestroyObject(text) end

function AssetMgr:DestroyAllDontDestroyObject() end

---@enum AssetType
AssetType = {
    def = 0,
    font = 1,
    shader = 2,
    appSources = 3,
    comUITexture = 4,
    comAtla = 5,
    uiModule = 6,
    common = 7,
    comTexture = 8,
    scene = 9,
    effect = 10,
    equ = 11,
    role = 12,
    prefab = 13,
    texture = 14,
    sound = 15,
    lua = 16,
    terrain = 17,
    anim = 18,
    preloadFile = 19,
    VexaAtlas = 20,
    VexaAtlas_OS = 21,
    texture_OS = 22,
    ZqLanguages = 23,
}

---@class AssetsBehaviour
---@field instance AssetsBehaviour static read-only
---@field channelId string static
---@field alertDepth integer static
---@field alertDepth2 integer static
---@field _loadPanel Component? read-only
---@field vm VersionMgr? read-only
---@field am AssetMgr? read-only
---@field currentState UpdateState read-only
---@field useUpdate boolean read-only
---@field totalDes string read-only
---@field unit number read-only
---@field unitDes string read-only
---@field state string read-only
---@field reUpdate boolean read-only
---@field reCheckCB function? read-only
---@field reClearFlg integer read-only
---@field startUpdateTime integer read-only
---@field _www Download? read-only
---@field msg4 string read-only
---@field msg5 string read-only
---@field m_lastSendPercentValue integer read-only
---@field m_RecordDownloadResourcesHalf boolean read-only
---@field m_RecordUnzipResourcesHalf boolean read-only
AssetsBehaviour = {}

---@param text string
---@param text_2 string
---@param callback? function
---@param flag? boolean
function AssetsBehaviour.Alert(text, text_2, callback, flag) end

---@param text string
---@param text_2 string
---@param text_3? string
---@param callback? function
---@param callback_2? function
---@param flag? boolean
---@param text_4? string
---@param text_5? string
function AssetsBehaviour.Confirm(text, text_2, text_3, callback, callback_2, flag, text_4, text_5) end

function AssetsBehaviour.CloseConfirm() end

---@param flag boolean
function AssetsBehaviour:Init(flag) end

function AssetsBehaviour:Step() end

---@param callback? function
function AssetsBehaviour:RecheckUpdate(callback) end

function AssetsBehaviour:DestroyLoadPanel() end

---@return string
function AssetsBehaviour:GetClientVersion() end

function AssetsBehaviour:GetTipsMsg() end

---@param value? any
function AssetsBehaviour:IsCheckeServer(value) end

---@return VersionMgr?
function AssetsBehaviour:GetVersionMgr() end

---@return integer
function AssetsBehaviour:GetLocalUpdateVer() end

---@param text string
---@return boolean
function AssetsBehaviour:InAppSource(text) end

---@return boolean
function AssetsBehaviour:AppSplitLoaded() end

---@param flag boolean
function AssetsBehaviour:AppSplitLoadPuase(flag) end

---@param callback? function
---@param callback_2? function
---@param callback_3? function
---@param callback_4? function
---@param integer integer
function AssetsBehaviour:AppSplitLoad(callback, callback_2, callback_3, callback_4, integer) end

---@class Atlas: Asset, Object
---@field spriteNames string[] read-only
---@field material Material? read-only
---@field texture Texture? read-only
Atlas = {}

---@param text string
---@return boolean
function Atlas:HasSprite(text) end

---@class Atmosphere: Component, Object
---@field ambient Color
---@field fog boolean
---@field fogColor Color
---@field fogStart number
---@field fogEnd number
---@field fogDensity number
Atmosphere = {}

---@class AudioClip: Asset, Object
---@field length number read-only
AudioClip = {}

---@class AudioListener: Component, Object
AudioListener = {}

---@class AudioSource: Component, Object
---@field clip AudioClip?
---@field playOnEnable boolean
---@field loop boolean
---@field mute boolean
---@field volume number
---@field spatialBlend number
---@field rollOff RollOff
---@field minDistance number
---@field maxDistance number
---@field isPlaying boolean read-only
---@field time number read-only
AudioSource = {}

function AudioSource:Play() end

function AudioSource:Stop() end

---@class Avtar: Component, Object
---@field onEnable function?
Avtar = {}

---@param text string
---@param text_2 string
---@param text_3? string
---@return AnimationClip?
function Avtar.GetAnimation(text, text_2, text_3) end

---@param text string
---@param integer integer
function Avtar.RetainAnimation(text, integer) end

---@param text string
---@param integer integer
function Avtar.ReleaseAnimation(text, integer) end

---@param text string
---@return integer
function Avtar.GetAnimationCount(text) end

function Avtar.Clear() end

---@param text string
function Avtar.Clear(text) end

---@param entries table<string, AnimationClip>
function Avtar.Clear(entries) end

---@param renderer Renderer
---@return boolean
function Avtar.InitBoxCollider(renderer) end

---@param sceneObject SceneObject
function Avtar:SetSkeleton(sceneObject) end

---@param text string
---@param sceneObject SceneObject
---@param flag boolean
function Avtar:ChangeSkinnedMesh(text, sceneObject, flag) end

---@param text string
---@param flag boolean
function Avtar:RemoveSkinMeshInfo(text, flag) end

function Avtar:Generate() end

---@param skinQuality SkinQuality
function Avtar:SetBoneQuality(skinQuality) end

---@param animator Animator
---@param text string
---@param text_2? string
function Avtar:SetAnimation(animator, text, text_2) end

---@param text string
---@return boolean
function Avtar:PlayAnimation(text) end

function Avtar:ClearCachedAnim() end

---@param text string
function Avtar:ClearSpecialCachedAnim(text) end

---@return string
function Avtar:GetDebugInfo() end

---@class BlurEffect: Component, Object
---@field shader Shader?
---@field iterations integer
---@field blurSpread number
BlurEffect = {}

---@class Bounds
---@field center Vector3
---@field size Vector3
---@field min Vector3 read-only
---@field max Vector3 read-only
---@overload fun(vector3: Vector3, vector3_2: Vector3): Bounds
Bounds = {}

---@param bounds Bounds
---@return Bounds
function Bounds:Joined(bounds) end

---@class BoxCollider: Collider, Component, Object
---@field center Vector3
---@field size Vector3
BoxCollider = {}

---@class Bundle: Asset, Object
---@field mainAsset Asset? read-only
---@field fileNames string[] read-only
Bundle = {}

---@param text string
---@return boolean
function Bundle:Contains(text) end

---@param text string
---@return Asset?
function Bundle:Load(text) end

---@return Asset[]
function Bundle:LoadAll() end

function Bundle:Unload() end

function Bundle:UnloadWithAssets() end

---@class Button: Component, Object
---@field target Widget?
---@field hoverTint Color
---@field pressedTint Color
---@field disabledTint Color
---@field interactable boolean
---@field receiver SceneObject?
---@field message string
Button = {}

function Button:Click() end

---@param callback? function
function Button:OnClick(callback) end

function Button:ClearListeners() end

---@class ByteBuffer
---@field remaining integer read-only
---@overload fun(): ByteBuffer
---@overload fun(text: string): ByteBuffer
ByteBuffer = {}

---@return string
function ByteBuffer:ToBytes() end

function ByteBuffer:Close() end

---@param text string
function ByteBuffer:WriteBytes(text) end

---@param integer integer
function ByteBuffer:WriteByte(integer) end

---@param integer integer
function ByteBuffer:WriteShort(integer) end

---@param integer integer
function ByteBuffer:WriteInt(integer) end

---@param integer integer
function ByteBuffer:WriteLong(integer) end

---@param number number
function ByteBuffer:WriteFloat(number) end

---@param number number
function ByteBuffer:WriteDouble(number) end

---@param integer integer
---@return string
function ByteBuffer:ReadBytes(integer) end

---@return integer
function ByteBuffer:ReadByte() end

---@return integer
function ByteBuffer:ReadShort() end

---@return integer
function ByteBuffer:ReadInt() end

---@return integer
function ByteBuffer:ReadLong() end

---@return number
function ByteBuffer:ReadFloat() end

---@return number
function ByteBuffer:ReadDouble() end

---@class Camera: Component, Object
---@field orthographic boolean
---@field fieldOfView number
---@field orthographicSize number
---@field nearClip number
---@field farClip number
---@field depth number
---@field clearMode ClearMode
---@field backgroundColor Color
---@field cullingMask integer
---@field eventMask integer
---@field viewport Rect
---@field lightingPath LightingPath
---@field targetTexture RenderTexture?
---@field main Camera? static read-only
---@field aspect number
---@field pixelViewport Rect
Camera = {}

---@param camera Camera
function Camera:CopyFrom(camera) end

function Camera:Render() end

---@param vector3 Vector3
---@return Vector3
function Camera:WorldToViewport(vector3) end

---@param vector3 Vector3
---@return Vector3
function Camera:ViewportToWorld(vector3) end

---@param vector3 Vector3
---@return Vector3
function Camera:WorldToScreen(vector3) end

---@param vector3 Vector3
---@return Vector3
function Camera:ScreenToWorld(vector3) end

---@param vector2 Vector2
---@return Ray
function Camera:ScreenRay(vector2) end

---@class CameraActiveMgr
---@field maxActive integer static
CameraActiveMgr = {}

function CameraActiveMgr.InitScene() end

---@param camera? Camera
function CameraActiveMgr.SetCamera(camera) end

---@param sceneObject? SceneObject
---@param integer integer
---@param flag boolean
function CameraActiveMgr.AddActive(sceneObject, integer, flag) end

---@param items SceneObject[]
---@param integer integer
---@param flag boolean
function CameraActiveMgr.AddActives(items, integer, flag) end

---@param sceneObject? SceneObject
function CameraActiveMgr.RemoveActive(sceneObject) end

---@param integer integer
---@param flag boolean
function CameraActiveMgr.EnableType(integer, flag) end

function CameraActiveMgr.UpdateAll() end

---@param integer integer
function CameraActiveMgr.Update(integer) end

---@param sceneObject? SceneObject
---@return boolean
function CameraActiveMgr.TestPlanesAABB(sceneObject) end

---@param vector3 Vector3
---@return boolean
function CameraActiveMgr.TestPlanesAABB(vector3) end

---@param bounds Bounds
---@return boolean
function CameraActiveMgr.TestPlanesAABB(bounds) end

function CameraActiveMgr.Clear() end

---@class CameraZoom: Component, Object
---@field distanceRate number
---@field rotationRate number
---@field maxDistance integer
---@field minDistance integer
---@field maxAngle integer
---@field minAngle integer
---@field CAMERQ_ZOOM_ANGLE string constant
---@field CAMERQ_ZOOM_DISTANCE string constant
---@field CAMERQ_ZOOM_ANGLE_Y string constant
---@field instance CameraZoom? static read-only
CameraZoom = {}

---@param flag boolean
function CameraZoom.Enable(flag) end

function CameraZoom.CameraResetDefault() end

function CameraZoom:InitZoom() end

function CameraZoom:Clear() end

---@param number number
function CameraZoom:UpdateZoom(number) end

---@param number number
function CameraZoom:UpdateRotation(number) end

function CameraZoom:ResetDefault() end

---@class CaptrueCamera: Component, Object
CaptrueCamera = {}

---@return RenderTexture?
function CaptrueCamera:GetTexture() end

---@class CarrierInfo: Component, Object
---@field trigger_radius number
---@field camera_x number
---@field camera_y number
---@field camera_z number
---@field camera_rotate_x number
---@field camera_rotate_y number
---@field camera_rotate_z number
---@field next_target SceneObject?
---@field id integer read-only
CarrierInfo = {}

---@return integer
function CarrierInfo:GetId() end

---@class Cell
---@field row integer read-only
---@field col integer read-only
Cell = {}

---@class CenterOnChild: Component, Object
---@field springStrength number
---@field centered SceneObject? read-only
---@field onFinished function?
CenterOnChild = {}

function CenterOnChild:Recenter() end

---@param sceneObject SceneObject
function CenterOnChild:CenterOn(sceneObject) end

---@class ChangeWithMouse: Component, Object
---@field target SceneObject?
---@field x number
---@field z number
---@field canSlace boolean
---@field speed integer
---@field ChangeMoudel SceneObject?
---@field Rotionspeed number
ChangeWithMouse = {}

---@class CharacterPosition
---@field index integer read-only
---@field position Vector2 read-only
---@field width number read-only
CharacterPosition = {}

---@class ChildLayout: Component, Object
ChildLayout = {}

function ChildLayout:Reposition() end

function ChildLayout:RepositionLater() end

---@enum ClearMode
ClearMode = {
    Skybox = 0,
    SolidColor = 1,
    Depth = 2,
    Nothing = 3,
}

---@class ClipPlayer: Component, Object
---@field clip AnimationClip?
---@field clips AnimationClip[]
---@field playOnEnable boolean
---@field playing boolean read-only
ClipPlayer = {}

---@return boolean
function ClipPlayer:Play() end

---@param text string
---@return boolean
function ClipPlayer:Play(text) end

function ClipPlayer:Stop() end

---@enum Clipping
Clipping = {
    None = 0,
    Hard = 1,
    Soft = 2,
}

---@class Clock
---@field frame integer static read-only
---@field time number static read-only
---@field delta number static read-only
---@field unscaledTime number static read-only
---@field unscaledDelta number static read-only
---@field realTime number static read-only
---@field timeScale number static
Clock = {}

---@class CodeProgress
---@overload fun(callback?: function): CodeProgress
CodeProgress = {}

---@param integer integer
---@param integer_2 integer
function CodeProgress:SetProgress(integer, integer_2) end

---@param integer integer
---@param integer_2 integer
function CodeProgress:SetProgressPercent(integer, integer_2) end

---@class Collider: Component, Object
---@field bounds Bounds read-only
Collider = {}

---@class Color
---@field white Color constant
---@field black Color constant
---@field transparent Color constant
---@field r number
---@field g number
---@field b number
---@field a number
---@overload fun(): Color
---@overload fun(number: number, number_2: number, number_3: number, number_4?: number): Color
---@operator mul(Color): Color
Color = {}

---@param color Color
---@param number number
---@return Color
function Color:Lerp(color, number) end

---@class Component: Object
---@field owner SceneObject read-only
---@field enabled boolean
---@field running boolean read-only
Component = {}

---@param number? number
function Component:Destroy(number) end

function Component:DestroyNow() end

---@class DataAnalysisToSDK
---@field Instantce DataAnalysisToSDK static read-only
---@field DataType_InstallApp string constant
---@field DataType_ObbLoadFinished string constant
---@field DataType_ExtractDataStart string constant
---@field DataType_ExtractDataFinish string constant
---@field DataType_GetGameVersionData string constant
---@field DataType_StartDownResource string constant
---@field DataType_FirstByteDown string constant
---@field DataType_DownPercent string constant
---@field DataType_DownResourceHalf string constant
---@field DataType_FinishDownResource string constant
---@field DataType_ExtractUPKStart string constant
---@field DataType_ExtractUPKHalf string constant
---@field DataType_ExtractUPKFinish string constant
---@field DataType_PreloadFinish string constant
---@field DataType_OpenStartGameScreen string constant
---@field DataType_SDKLoginSuccess string constant
---@field DataType_ClickGoToGameBtn string constant
---@field DataType_CreateCharacter string constant
---@field DataType_SuccessJoinGameWorld string constant
---@field DataType_StartTutorial string constant
---@field DataType_LevelAchieved string constant
---@field DataType_VIPAchieved string constant
---@field DataType_FinishTutorial string constant
---@field DataType_OpenPayment string constant
---@field DataType_PaymentSuccess string constant
---@field DataType_PaymentFail string constant
DataAnalysisToSDK = {}

---@param text? string
---@param text_2? string
function DataAnalysisToSDK:SendGameDataToSDK(text, text_2) end

---@param text? string
---@param entries table<string, string>
function DataAnalysisToSDK:SendGameDataToSDK(text, entries) end

---@class DateTime
---@field milliseconds integer read-only
---@field seconds integer read-only
DateTime = {}

---@param text string
---@return string
function DateTime:Text(text) end

---@class DelayDestroyInfo
---@field delay number read-only
---@field canPool boolean read-only
DelayDestroyInfo = {}

---@class DownLoadFile
---@field downStatus integer static
---@field totalSize integer static
---@field curDownSize integer static
---@field downError string static
---@field isDownLoadRun boolean static read-only
---@field compressFileSize integer static
---@field decompressSize integer static
---@field curCompressFilePath string static
---@field decompressError string static
---@field isDecompressRun boolean static read-only
DownLoadFile = {}

---@param text string
---@param text_2 string
---@param integer integer
---@return boolean
function DownLoadFile.DownLoad(text, text_2, integer) end

---@param text string
---@param text_2 string
---@param integer integer
---@return boolean
function DownLoadFile.DownLoadEx(text, text_2, integer) end

---@param flag boolean
function DownLoadFile.Pause(flag) end

function DownLoadFile.Stop() end

---@return string
function DownLoadFile.CurDownUrl() end

---@return string
function DownLoadFile.CurSavePath() end

function DownLoadFile.StartDownThreader() end

function DownLoadFile.StopDownThreader() end

---@param text string
---@param text_2 string
---@param integer integer
---@param integer_2 integer
---@param flag boolean
---@return integer
function DownLoadFile.StartDecompress(text, text_2, integer, integer_2, flag) end

---@param text string
---@param text_2 string
---@param integer integer
---@param integer_2 integer
---@param flag boolean
---@return integer
function DownLoadFile.StartDecompressEx(text, text_2, integer, integer_2, flag) end

function DownLoadFile.StopDecompress() end

function DownLoadFile.StartDecompressThreader() end

function DownLoadFile.StopDecompressThreader() end

---@return string
function DownLoadFile.GetLocalAssetPath() end

---@class Download
---@field address string read-only
---@field progress number read-only
---@field error string read-only
---@field text string read-only
Download = {}

---@class DragItem: Component, Object
---@field interactable boolean
---@field trigger DragTrigger
---@field holdDelay number
---@field cloneOnDrag boolean
---@field isDragged boolean read-only
DragItem = {}

---@return DragItem?
function DragItem:StartDragging() end

---@enum DragTrigger
DragTrigger = {
    AnyDrag = 0,
    HorizontalDrag = 1,
    VerticalDrag = 2,
    Hold = 3,
}

---@enum Ease
Ease = {
    Linear = 0,
    In = 1,
    Out = 2,
    InOut = 3,
}

---@class EffectAnimation: Component, Object
---@field delay number
---@field duration number
---@field loop boolean
---@field move Vector3
---@field turn Vector3
---@field startScale Vector3
---@field endScale Vector3
---@field startTint Color
---@field endTint Color
---@field endListener SceneObject?
---@field animating boolean read-only
EffectAnimation = {}

function EffectAnimation:Replay() end

---@class EffectAttachment: Component, Object
---@field source SceneObject?
---@field delay number
---@field instance SceneObject? read-only
EffectAttachment = {}

function EffectAttachment:Replay() end

---@class EncryptUtil
EncryptUtil = {}

---@param text string
---@return string
function EncryptUtil.Encode(text) end

---@param text string
---@return string
function EncryptUtil.Decode(text) end

---@param text? string
---@return boolean
function EncryptUtil.IsNumeric(text) end

---@param text string
---@return string
function EncryptUtil.HashToMD5Hex(text) end

---@param text string
---@return string
function EncryptUtil.md5(text) end

---@param text string
---@return string
function EncryptUtil.md5file(text) end

---@param text string
---@param text_2 string
---@return string
function EncryptUtil.Encrypt(text, text_2) end

---@param text string
---@param text_2 string
---@return string
function EncryptUtil.Decipher(text, text_2) end

---@class Engine: Component, Object
---@field instance Engine? static read-only
---@field isQuitting boolean static read-only
---@field logCallBack LogCallBackEvent static read-only
---@field NeedDebugGameFlow boolean static
---@field luaStr string
---@field playerId string
---@field mTimeScale number
Engine = {}

---@param text string
---@param ... any
function Engine.DebugGameFlow(text, ...) end

function Engine:StartUp() end

function Engine:InitGame() end

function Engine:ReStartGame() end

---@param integer integer
function Engine:ClearGame(integer) end

function Engine:DestroyLua() end

---@param integer integer
---@param callback? function
function Engine:DoAfter(integer, callback) end

---@param number number
---@param callback? function
function Engine:DoAfter(number, callback) end

---@return string
function Engine:GetLogError() end

function Engine:ShowLogPanel() end

---@param callback? function
function Engine:SetQuitCallback(callback) end

---@param callback? function
function Engine:SetPauseCallback(callback) end

---@param callback? function
function Engine:SetFocusCallback(callback) end

---@param callback? function
function Engine:AddPauseDelegate(callback) end

---@param callback? function
function Engine:AddResumeDelegate(callback) end

---@param iTickObject? ITickObject
function Engine:AddTickObject(iTickObject) end

---@param iTickObject? ITickObject
function Engine:RemoveTickObject(iTickObject) end

---@param text string
function Engine:SetPlayerId(text) end

function Engine:SetQuality() end

---@param integer integer
---@param integer_2 integer
function Engine:SetProgressPercent(integer, integer_2) end

---@enum ErrorType
ErrorType = {
    net = 1,
    io = 2,
    other = 3,
}

---@enum EventKind
EventKind = {
    Submit = 0,
    Click = 1,
    DoubleClick = 2,
    Hover = 3,
    Press = 4,
    Select = 5,
    Scroll = 6,
    DragStart = 7,
    Drag = 8,
    DragOver = 9,
    DragOut = 10,
    DragEnd = 11,
    Drop = 12,
    Key = 13,
    Navigate = 14,
    Pan = 15,
    Tooltip = 16,
    MouseMove = 17,
}

---@class EventListener: Component, Object
EventListener = {}

---@param sceneObject SceneObject
---@return EventListener?
function EventListener.Of(sceneObject) end

---@param eventKind EventKind
---@param callback? function
function EventListener:On(eventKind, callback) end

---@param eventKind EventKind
function EventListener:Clear(eventKind) end

---@class EventManager: ITickObject
---@field instance EventManager static read-only
---@field weakReferenceGCDelay number
---@field weakReferenceGCTime number
---@field LimitQueueProcesing boolean
---@field QueueProcessTime number
EventManager = {}

---@param value? any
---@param text? string
---@param text_2? string
---@param callback? function
---@param flag? boolean
---@return boolean
function EventManager.AddListener(value, text, text_2, callback, flag) end

---@param value? any
---@param text? string
---@param text_2? string
---@return boolean
function EventManager.RemoveListener(value, text, text_2) end

---@param value? any
---@param text? string
---@param text_2? string
---@return boolean
function EventManager.HasListener(value, text, text_2) end

---@param value? any
---@param text? string
---@param items? any[]
---@return boolean
function EventManager.Trigger(value, text, items) end

---@param value? any
---@param text? string
---@param items? any[]
---@return boolean
function EventManager.Dispatch(value, text, items) end

---@param value? any
---@param text? string
---@param text_2? string
---@return boolean
function EventManager:HasEventListener(value, text, text_2) end

function EventManager:Init() end

---@class FileRecord
---@field exists boolean read-only
---@field length integer read-only
---@field name string read-only
---@field fullName string read-only
FileRecord = {}

---@class FileTool
---@field utf8 integer constant
FileTool = {}

---@param text? string
---@return boolean
function FileTool.IsExistDirectory(text) end

---@param text? string
---@return boolean
function FileTool.IsExistFile(text) end

---@param text string
---@return boolean
function FileTool.IsAbsolutePath(text) end

---@param text? string
---@return FileRecord?
function FileTool.GetFileInfo(text) end

---@param text? string
---@return integer
function FileTool.GetFileSize(text) end

---@param text? string
---@return string?
function FileTool.ReadBytesFromFile(text) end

---@param text? string
---@param text_2? string
---@param flag? boolean
---@return boolean
function FileTool.WriteBytesToFile(text, text_2, flag) end

---@param text? string
---@param integer? integer
---@return string?
function FileTool.ReadAllText(text, integer) end

---@param text? string
---@param text_2? string
---@param flag? boolean
---@param integer? integer
---@return boolean
function FileTool.WriteAllText(text, text_2, flag, integer) end

---@param text? string
---@param text_2? string
---@return string?
function FileTool.GetFileContent(text, text_2) end

---@param text string
---@return FileRecord?
function FileTool.CreateDirectory(text) end

---@param text? string
function FileTool.DeleteFile(text) end

---@param text? string
---@param flag? boolean
---@return boolean
function FileTool.DeleteDirectory(text, flag) end

---@param text string
function FileTool.DeleteEmptyFolder(text) end

---@param text? string
---@param text_2 string
---@param searchScope SearchScope
---@return string[]
function FileTool.GetAllFilePaths(text, text_2, searchScope) end

---@param items string[]
---@param text string
---@param searchScope SearchScope
---@return string[]
function FileTool.GetAllFilePaths(items, text, searchScope) end

---@param text string
---@param text_2 string
---@param text_3 string
function FileTool.ReplaceExt(text, text_2, text_3) end

---@param text? string
---@param text_2? string
---@param flag? boolean
---@return boolean
function FileTool.Copy(text, text_2, flag) end

---@param text? string
---@param text_2? string
---@param flag? boolean
---@return boolean
function FileTool.CopyFullPath(text, text_2, flag) end

---@param text? string
---@param text_2? string
---@return boolean
function FileTool.Move(text, text_2) end

---@param text string
---@param text_2 string
function FileTool.MoveFolderTo(text, text_2) end

---@param text string
---@param text_2 string
function FileTool.CopyFolderTo(text, text_2) end

---@param text string
---@param text_2 string
---@param codeProgress? CodeProgress
function FileTool.Compress(text, text_2, codeProgress) end

---@param text string
---@param text_2 string
---@param codeProgress? CodeProgress
function FileTool.DeCompressedBytesAndSave(text, text_2, codeProgress) end

---@enum FillDirection
FillDirection = {
    Right = 0,
    Left = 1,
    Up = 2,
    Down = 3,
}

---@class FlatMirror: Component, Object
---@field m_DisablePixelLights boolean
---@field m_TextureSize integer
---@field m_ClipPlaneOffset number
---@field m_ReflectLayers integer
---@field mirrorCamera Camera?
FlatMirror = {}

---@class FollowCamera: Component, Object
---@field target SceneObject?
FollowCamera = {}

---@class Font: Asset, Object
---@field default Font? static read-only
Font = {}

---@class GameConfig: Component, Object
---@field debugFlg boolean
---@field useLocalAssets boolean
---@field uasAppSplit boolean
---@field useChangeSize boolean
---@field useChangeName boolean
---@field useXXtea boolean
---@field xxTeaKeyStr string
---@field uiSize Vector2
---@field frameRate integer
---@field csVersion integer
---@field cameraLensRotation number
---@field cameraAngle number
---@field cameraOffsetY number
---@field cameraDistance number
---@field maxPlayerCount integer
---@field useLight boolean
---@field logLevel LogLevel
---@field useLog boolean
---@field useSdkToken boolean
---@field showMapDebug boolean
---@field isExamine boolean
---@field IsAndroidGoogleObbProject boolean
---@field platformTag PlatformDataEnum
---@field openid string
---@field areaId string
---@field playerPrefs_useChineseAsset string constant
---@field instance GameConfig? static read-only
---@field clientSecret string static read-only
---@field platformData PlatformData?
---@field platformTagValue integer
---@field webUrl string read-only
---@field host string read-only
---@field loginUrl string read-only
---@field serverlistUrl string read-only
---@field platformId PlatformId read-only
---@field strPlatformId string read-only
---@field strIsDebug string read-only
---@field useSdk boolean read-only
---@field cachePath string read-only
---@field localAssetsPath string read-only
---@field useChineseAsset boolean
GameConfig = {}

function GameConfig:SetIOSGameCameraData() end

---@param logLevel LogLevel
function GameConfig:SetLogLevel(logLevel) end

---@param flag boolean
function GameConfig:SetLuaLog(flag) end

---@param flag boolean
function GameConfig:SetNativeLog(flag) end

---@class GamePrefs
---@field prefix string constant
GamePrefs = {}

---@param text string
---@param integer integer
---@return integer
function GamePrefs.GetInt(text, integer) end

---@param text string
---@return integer
function GamePrefs.GetInt(text) end

---@param text string
---@param number number
---@return number
function GamePrefs.GetFloat(text, number) end

---@param text string
---@return number
function GamePrefs.GetFloat(text) end

---@param text string
---@param text_2 string
---@return string
function GamePrefs.GetString(text, text_2) end

---@param text string
---@return string
function GamePrefs.GetString(text) end

---@param text string
---@param integer integer
function GamePrefs.SetInt(text, integer) end

---@param text string
---@param number number
function GamePrefs.SetFloat(text, number) end

---@param text string
---@param text_2 string
function GamePrefs.SetString(text, text_2) end

---@param text string
---@return boolean
function GamePrefs.HasKey(text) end

---@param text string
function GamePrefs.DeleteKey(text) end

---@param text string
function GamePrefs.DeleteKeyEx(text) end

function GamePrefs.DeleteAll() end

function GamePrefs.Save() end

---@class GameUtility
GameUtility = {}

---@param sceneObject? SceneObject
---@param text string
---@return SceneObject?
function GameUtility.FindChild(sceneObject, text) end

---@param sceneObject? SceneObject
---@param text string
---@param text_2 string
---@return Component?
function GameUtility.FindChild(sceneObject, text, text_2) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
function GameUtility.AddChildToTarget(sceneObject, sceneObject_2) end

---@param sceneObject? SceneObject
---@param integer integer
function GameUtility.SetChildLayer(sceneObject, integer) end

---@param vector3 Vector3
---@param vector3_2 Vector3
---@return number
function GameUtility.Distance(vector3, vector3_2) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
---@return number
function GameUtility.Distance(sceneObject, sceneObject_2) end

---@class GetObjectC_UI
GetObjectC_UI = {}

---@param text string
---@return Texture?
function GetObjectC_UI.GetTexture2D(text) end

---@return integer
function GetObjectC_UI.GetPayBGColorIndex() end

---@return string
function GetObjectC_UI.GetDisplayName() end

---@return string
function GetObjectC_UI.GetBundleVersion() end

---@return Color
function GetObjectC_UI.GetAdditionColor() end

---@return string
function GetObjectC_UI.GetAppStorePayItemStr() end

---@class Grid
---@field SIDE_LENGTH number constant
---@field SEARCH_UNIT number constant
---@field GRID_SIZE_HALF number constant
---@field gridWidth integer read-only
---@field gridHeight integer read-only
---@field OffsetX number read-only
---@field OffsetY number read-only
Grid = {}

---@param integer integer
---@param integer_2 integer
---@return GridNode
function Grid:CreateNode(integer, integer_2) end

---@param number number
---@return integer
function Grid:toRow(number) end

---@param number number
---@return integer
function Grid:toCol(number) end

---@param number number
---@param number_2 number
---@return GridNode?
function Grid:getNode(number, number_2) end

---@param integer integer
---@param integer_2 integer
---@return GridNode?
function Grid:getNodeBy(integer, integer_2) end

---@param integer integer
---@param integer_2 integer
---@return GridNode?
function Grid:getAbleNode(integer, integer_2) end

---@param number number
---@param number_2 number
---@param value? any
---@return GridNode?
---@return boolean
function Grid:getAbleNodeBy(number, number_2, value) end

---@param integer integer
---@param integer_2 integer
---@return GridNode?
function Grid:AmendNode(integer, integer_2) end

---@param number number
---@param number_2 number
---@return integer
function Grid:GetPointAreaId(number, number_2) end

---@param integer integer
---@param integer_2 integer
---@return boolean
function Grid:IsWalkable(integer, integer_2) end

---@param number number
---@param number_2 number
---@return boolean
function Grid:IsWalkable(number, number_2) end

---@param vector2 Vector2
---@return boolean
function Grid:IsWalkable(vector2) end

---@param vector3 Vector3
---@return boolean
function Grid:IsWalkable(vector3) end

---@param integer integer
---@param integer_2 integer
---@param integer_3 integer
---@return boolean
function Grid:balkRound(integer, integer_2, integer_3) end

---@param integer integer
---@param integer_2 integer
---@return boolean
function Grid:CanWalkRound(integer, integer_2) end

---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
---@param integer integer
---@return boolean
function Grid:isBalkPath(number, number_2, number_3, number_4, integer) end

---@param gridNode GridNode
---@param gridNode_2 GridNode
---@return boolean
function Grid:isBalkPath(gridNode, gridNode_2) end

---@param number number
---@param number_2 number
---@return boolean
function Grid.CheckInTerrain(number, number_2) end

---@param vector3 Vector3
---@return boolean
function Grid.CheckInTerrain(vector3) end

---@param number number
---@return number
function Grid._StandardAngle(number) end

---@param integer integer
---@param integer_2 integer
---@param number number
---@return Cell
function Grid.GetNodePosByAngelEx(integer, integer_2, number) end

---@param integer integer
---@param integer_2 integer
---@param integer_3 integer
---@param integer_4 integer
---@return integer
function Grid.GetNodeAngel(integer, integer_2, integer_3, integer_4) end

---@param integer integer
---@param integer_2 integer
---@param integer_3 integer
---@param integer_4 integer
---@return integer
function Grid:_GetLeanAngel(integer, integer_2, integer_3, integer_4) end

---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
---@return number
function Grid:GetCanMoveAngel(number, number_2, number_3, number_4) end

---@param vector3 Vector3
---@param integer integer
---@param number number
---@return Vector3
function Grid:GetOffsetEnable(vector3, integer, number) end

---@param vector3 Vector3
---@param number number
---@param number_2 number
---@return Vector3
function Grid:GetWalkPoint(vector3, number, number_2) end

---@class GridLayout: ChildLayout, Component, Object
---@field cellSize Vector2
---@field vertical boolean
---@field maxPerLine integer
---@field pivot Pivot
GridLayout = {}

---@class GridNode
---@field row integer read-only
---@field col integer read-only
---@field point Vector2 read-only
---@field x number read-only
---@field y number read-only
---@field walkable boolean read-only
---@field areaid integer read-only
GridNode = {}

---@return string
function GridNode:ToString() end

---@class GuideMaskEffect: PostRenderEffectBase, Component, Object
GuideMaskEffect = {}

---@param items any[]
---@param flag boolean
function GuideMaskEffect.ApplyGuideMaskEffect(items, flag) end

function GuideMaskEffect.StopGuideMaskEffect() end

---@class GuideSceneMaskEffect: PostRenderEffectBase, Component, Object
---@field useGreyMask boolean
GuideSceneMaskEffect = {}

---@param sceneObject? SceneObject
---@param flag boolean
function GuideSceneMaskEffect.ApplyGuideSceneMaskEffect(sceneObject, flag) end

function GuideSceneMaskEffect.StopGuideSceneMaskEffect() end

---@class HeightTween: SideTween, Component, Object
HeightTween = {}

---@class HeroAnimationCamera: Component, Object
---@field autoCameraPos boolean
---@field useLightRenderPath boolean static
---@field depthBuffer integer static
---@field antiAliasing integer static
---@field filterMode TextureFilter static
---@field textureScale number static
---@field index integer static
---@field stackIndex integer static
---@field heroCamera Camera?
HeroAnimationCamera = {}

---@param sceneObject SceneObject
---@param number number
---@param number_2 number
---@param number_3 number
function HeroAnimationCamera:SetRoleOffsetPos(sceneObject, number, number_2, number_3) end

---@enum HitOrder
HitOrder = {
    Depth = 0,
    Distance = 1,
}

---@class ITickObject
ITickObject = {}

function ITickObject:Update() end

---@class ImageWidget: Widget, Component, Object
---@field width integer
---@field height integer
---@field pivot Pivot
---@field depth integer
---@field color Color
---@field fitsCollider boolean
---@field fillAmount number
---@field fillDirection FillDirection
ImageWidget = {}

---@class Input
---@field mousePosition Vector2 static read-only
---@field touchCount integer static read-only
Input = {}

---@param integer integer
---@return boolean
function Input.IsButtonHeld(integer) end

---@param integer integer
---@return boolean
function Input.WasButtonPressed(integer) end

---@param integer integer
---@return boolean
function Input.WasButtonReleased(integer) end

---@param integer integer
---@return boolean
function Input.IsKeyHeld(integer) end

---@param integer integer
---@return boolean
function Input.WasKeyPressed(integer) end

---@param integer integer
---@return boolean
function Input.WasKeyReleased(integer) end

---@class InputCamera: Component, Object
---@field eventMask integer
---@field hitOrder HitOrder
---@field multiTouch boolean
---@field selected SceneObject? static
---@field currentCamera Camera? static read-only
InputCamera = {}

---@param vector2 Vector2
---@return SceneObject?
function InputCamera.HitTest(vector2) end

---@param eventKind EventKind
---@param callback? function
function InputCamera.OnAny(eventKind, callback) end

function InputCamera.ClearGlobalCallbacks() end

---@class Label: Widget, Component, Object
---@field width integer
---@field height integer
---@field pivot Pivot
---@field depth integer
---@field color Color
---@field fitsCollider boolean
---@field text string
---@field textKey string
---@field font Font?
---@field fontSize integer
---@field alignment Alignment
---@field overflow Overflow
---@field maxLines integer
---@field spacing Vector2
---@field markup boolean
---@field printedSize Vector2 read-only
---@field printedFontSize integer read-only
---@field lineCount integer read-only
---@field fits boolean read-only
Label = {}

---@return CharacterPosition[]
function Label:GetCharacterPositions() end

---@enum Language
Language = {
    EN = 1,
    EN_US = 2,
    AR = 3,
    AR_AE = 4,
    AR_BH = 5,
    AR_DZ = 6,
    AR_EG = 7,
    AR_IQ = 8,
    AR_JO = 9,
    AR_KW = 10,
    AR_LB = 11,
    AR_LY = 12,
    AR_MA = 13,
    AR_OM = 14,
    AR_QA = 15,
    AR_SA = 16,
    AR_SD = 17,
    AR_SY = 18,
    AR_TN = 19,
    AR_YE = 20,
    BE = 21,
    BE_BY = 22,
    BG = 23,
    BG_BG = 24,
    CA = 25,
    CA_ES = 26,
    CA_ES_EURO = 27,
    CS = 28,
    CS_CZ = 29,
    DA = 30,
    DA_DK = 31,
    DE = 32,
    DE_AT = 33,
    DE_AT_EURO = 34,
    DE_CH = 35,
    DE_DE = 36,
    DE_DE_EURO = 37,
    DE_LU = 38,
    DE_LU_EURO = 39,
    EL = 40,
    EL_GR = 41,
    EN_AU = 42,
    EN_CA = 43,
    EN_GB = 44,
    EN_IE = 45,
    EN_IE_EURO = 46,
    EN_NZ = 47,
    EN_ZA = 48,
    ES = 49,
    ES_BO = 50,
    ES_AR = 51,
    ES_CL = 52,
    ES_CO = 53,
    ES_CR = 54,
    ES_DO = 55,
    ES_EC = 56,
    ES_ES = 57,
    ES_ES_EURO = 58,
    ES_GT = 59,
    ES_HN = 60,
    ES_MX = 61,
    ES_NI = 62,
    ET = 63,
    ES_PA = 64,
    ES_PE = 65,
    ES_PR = 66,
    ES_PY = 67,
    ES_SV = 68,
    ES_UY = 69,
    ES_VE = 70,
    ET_EE = 71,
    FI = 72,
    FI_FI = 73,
    FI_FI_EURO = 74,
    FR = 75,
    FR_BE = 76,
    FR_BE_EURO = 77,
    FR_CA = 78,
    FR_CH = 79,
    FR_FR = 80,
    FR_FR_EURO = 81,
    FR_LU = 82,
    FR_LU_EURO = 83,
    HR = 84,
    HR_HR = 85,
    HU = 86,
    HU_HU = 87,
    IS = 88,
    IS_IS = 89,
    IT = 90,
    IT_CH = 91,
    IT_IT = 92,
    IT_IT_EURO = 93,
    IW = 94,
    IW_IL = 95,
    JA = 96,
    JA_JP = 97,
    KO = 98,
    KO_KR = 99,
    LT = 100,
    LT_LT = 101,
    LV = 102,
    LV_LV = 103,
    MK = 104,
    MK_MK = 105,
    NL = 106,
    NL_BE = 107,
    NL_BE_EURO = 108,
    NL_NL = 109,
    NL_NL_EURO = 110,
    NO = 111,
    NO_NO = 112,
    NO_NO_NY = 113,
    PL = 114,
    PL_PL = 115,
    PT = 116,
    PT_BR = 117,
    PT_PT = 118,
    PT_PT_EURO = 119,
    RO = 120,
    RO_RO = 121,
    RU = 122,
    RU_RU = 123,
    SH = 124,
    SH_YU = 125,
    SK = 126,
    SK_SK = 127,
    SL = 128,
    SL_SI = 129,
    SQ = 130,
    SQ_AL = 131,
    SR = 132,
    SR_YU = 133,
    SV = 134,
    SV_SE = 135,
    TH = 136,
    TH_TH = 137,
    TR = 138,
    TR_TR = 139,
    UK = 140,
    UK_UA = 141,
    ZH = 142,
    ZH_CN = 143,
    ZH_HK = 144,
    ZH_TW = 145,
}

---@class Layers
Layers = {}

---@param text string
---@return integer?
function Layers.Named(text) end

---@param integer integer
---@return integer
function Layers.MaskOf(integer) end

---@class LevelLoad
---@field progress number read-only
---@field isDone boolean read-only
---@field hasFailed boolean read-only
LevelLoad = {}

---@class Levels
---@field current string static read-only
Levels = {}

---@class Light: Component, Object
---@field color Color
---@field intensity number
---@field cullingMask integer
---@field shadowStrength number
Light = {}

---@enum LightingPath
LightingPath = {
    Forward = 0,
    VertexLit = 1,
    Deferred = 2,
}

---@class LoadInfo
---@field path string read-only
---@field onComplete function? read-only
---@field prefab SceneObject? read-only
---@field parent SceneObject? read-only
---@field localPosition Vector3 read-only
---@field localRotation Quaternion read-only
---@field localScale Vector3 read-only
---@field uid integer read-only
LoadInfo = {}

---@class Localization
---@field language string static
Localization = {}

---@param text string
---@return string
function Localization.Get(text) end

---@param text string
---@return boolean
function Localization.Has(text) end

---@class LockTargetCamera: Component, Object
---@field target SceneObject?
---@field LookMode boolean
---@field cameraLensRotation number
---@field cameraAngle number
---@field cameraOffsetY number
---@field cameraDistance number
---@field cameraAngleAdd number
---@field cameraLensRotationAdd number
---@field cameraDistanceAdd number
---@field vback Vector3
LockTargetCamera = {}

---@class LogCallBackEvent
LogCallBackEvent = {}

---@param callback? function
function LogCallBackEvent:Add(callback) end

---@param callback? function
function LogCallBackEvent:Remove(callback) end

---@class LogHelp: Component, Object
---@field instance LogHelp? static read-only
---@field EncodePassword string static
---@field DefaultEncoding string static
---@field LogError boolean static
---@field device_model string
---@field os_ver string
---@field mac_addr string
---@field udid string
---@field app_ver string
---@field network string
---@field os_name string
---@field group_id integer
---@field app_channel string
---@field platform_tag string
---@field content string?
---@field logSign string
---@field ip string
---@field channel_id integer
LogHelp = {}

---@param integer integer
---@return string?
function LogHelp:GetIP(integer) end

---@return string
function LogHelp:GetCrtV() end

---@param text string
---@return string
function LogHelp:Md5Sum(text) end

---@param integer integer
---@param text string
---@param text_2 string
function LogHelp:SendMessageToPlatform(integer, text, text_2) end

function LogHelp:InitDeviceInfo() end

---@param integer integer
function LogHelp:SetChannelID(integer) end

---@param text string
function LogHelp:SetPlatformTag(text) end

---@param text string
function LogHelp:SetAppVer(text) end

---@return string
function LogHelp:GetNetworkState() end

---@return string
function LogHelp:GetLocalAppShowVer() end

---@return string
function LogHelp:GetLocalUpdataShowVer() end

---@return string?
function LogHelp:GetDeviceInfo() end

---@param integer integer
function LogHelp:SetSceneBrightness(integer) end

---@param text string
---@param text_2 string
function LogHelp:StartCopy(text, text_2) end

---@param text string
---@param text_2 string
function LogHelp:StartUnzip(text, text_2) end

---@return string
function LogHelp:GetCopyStatus() end

---@return integer
function LogHelp:GetCopyNum() end

function LogHelp:ActiveGameHttpRequest() end

function LogHelp:LoadVersionHttpRequest() end

---@param integer integer
---@param integer_2 integer
---@param integer_3 integer
function LogHelp:UpdateVersionHttpRequest(integer, integer_2, integer_3) end

---@enum LogLevel
LogLevel = {
    OFF = 1,
    FATAL = 2,
    ERROR = 3,
    INFO = 4,
    DEBUG = 5,
}

---@enum LoopKind
LoopKind = {
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
}

---@class LuaAsynPhalanx: Component, Object
---@field maxRows integer
---@field maxColumns integer
---@field isRowFirst boolean
---@field template SceneObject?
---@field spacing Vector2
---@field firstCount integer
---@field asynCount integer
---@field asynTime number
---@field _items SceneObject[]
---@field items SceneObject[] read-only
LuaAsynPhalanx = {}

---@class LuaBehaviour: Component, Object
LuaBehaviour = {}

---@param text string
---@param callback? function
function LuaBehaviour:RegisterDelegate(text, callback) end

---@param text string
function LuaBehaviour:RemoveDelegate(text) end

---@class LuaKorvel
LuaKorvel = {}

---@param sceneObject? SceneObject
---@param number number
---@param number_2 number
---@param flag? boolean
---@return Tween?
function LuaKorvel.DOLocalMoveY(sceneObject, number, number_2, flag) end

---@param object? Object
---@param flag? boolean
---@return integer
function LuaKorvel.DOKill(object, flag) end

---@param tween? Tween
---@param callback? function
function LuaKorvel.OnComplete(tween, callback) end

---@param tween? Tween
---@param integer integer
---@param loopKind LoopKind
function LuaKorvel.Loops(tween, integer, loopKind) end

---@param sceneObject? SceneObject
---@param vector3 Vector3
---@param number number
---@return Tween?
function LuaKorvel.DOMove(sceneObject, vector3, number) end

---@param sceneObject? SceneObject
---@param vector3 Vector3
---@param number number
---@return Tween?
function LuaKorvel.DOLocalMove(sceneObject, vector3, number) end

---@param sceneObject? SceneObject
---@param vector3 Vector3
---@param number number
---@param number_2 number
---@param integer integer
---@return Tween?
function LuaKorvel.DOJump(sceneObject, vector3, number, number_2, integer) end

---@param sceneObject? SceneObject
---@param number number
---@param number_2 number
---@return Tween?
function LuaKorvel.DOScale(sceneObject, number, number_2) end

---@param sceneObject? SceneObject
---@param vector3 Vector3
---@param number number
---@return Tween?
function LuaKorvel.DoRotate(sceneObject, vector3, number) end

---@param audioSource? AudioSource
---@param number number
---@param number_2 number
---@return Tween?
function LuaKorvel.VolumeFade(audioSource, number, number_2) end

---@param widget? Widget
---@param vector2 Vector2
---@param number number
---@param callback? function
function LuaKorvel.DoWidgetSize(widget, vector2, number, callback) end

---@class LuaPanel: LuaBehaviour, Component, Object
---@field canPool boolean
LuaPanel = {}

function LuaPanel:OnRecycle() end

---@class LuaPhalanxItem: Component, Object
---@field _data any
---@field data any
LuaPhalanxItem = {}

---@class LuaUIEventListener: LuaBehaviour, Component, Object
---@field isColliderEnabled boolean read-only
LuaUIEventListener = {}

function LuaUIEventListener:MonitorClick() end

---@param text string
function LuaUIEventListener:MonitorOperator(text) end

---@class MapTerrain
---@field OBSTACLE_FLG string constant
---@field SAFETYAREA_FLG string constant
---@field GRASS_FLG string constant
---@field AREAID_FLG string constant
---@field grid Grid? read-only
---@field astar AStar? read-only
---@field phy SceneObject? static
---@field phyPos Vector3 static
---@field phyUpPos Vector3 static
---@field hitOrigin Vector3 static
---@field direction Vector3 static
MapTerrain = {}

---@return MapTerrain
function MapTerrain.GetInstance() end

---@param text string
---@param text_2 string
function MapTerrain:InitTerrain(text, text_2) end

---@param text string
function MapTerrain:InitObstacle(text) end

---@param text string
---@return boolean
function MapTerrain:InitSafetyArea(text) end

---@param integer integer
---@param flag boolean
function MapTerrain:ChangeObstacleState(integer, flag) end

---@param vector3 Vector3
---@return boolean
function MapTerrain:IsWalkable(vector3) end

---@param vector3 Vector3
---@return boolean
function MapTerrain:IsWalkRound(vector3) end

---@param vector3 Vector3
---@param vector3_2 Vector3
---@return boolean
function MapTerrain:CanWalkTo(vector3, vector3_2) end

---@param vector3 Vector3
---@param vector3_2 Vector3
---@return boolean
function MapTerrain:IsInSameGrid(vector3, vector3_2) end

---@param vector3 Vector3
---@return integer
function MapTerrain:GetAreaId(vector3) end

---@param vector3 Vector3
---@return integer
function MapTerrain:GetPointAreaId(vector3) end

---@param vector3 Vector3
---@return Vector2
function MapTerrain:GetGridPos(vector3) end

---@param vector3 Vector3
---@return boolean
function MapTerrain:IsInSafetyArea(vector3) end

---@param vector3 Vector3
---@return boolean
function MapTerrain:CheckInTerrain(vector3) end

---@param vector3 Vector3
---@param number number
---@param number_2 number
---@return boolean
function MapTerrain:IsPathWalkable(vector3, number, number_2) end

---@param vector3 Vector3
---@param integer integer
---@param number number
---@return Vector3
function MapTerrain:GetOffsetEnable(vector3, integer, number) end

---@param vector3 Vector3
---@param number number
---@param number_2 number
---@return number
function MapTerrain:GetCanMoveAngel(vector3, number, number_2) end

---@param vector3 Vector3
---@param number number
---@param number_2 number
---@return Vector3
function MapTerrain:GetWalkPoint(vector3, number, number_2) end

---@param vector3 Vector3
---@return Vector3
function MapTerrain:GetWalkPointNearest(vector3) end

---@param integer integer
---@param integer_2 integer
---@return GridNode?
function MapTerrain:GetWalkPointNearestNode(integer, integer_2) end

---@param vector3 Vector3
---@param vector3_2 Vector3
---@return string
function MapTerrain:FindPath(vector3, vector3_2) end

function MapTerrain.InitPhy() end

---@param vector3 Vector3
---@return Vector3
function MapTerrain.SampleTerrainPosition(vector3) end

---@param sceneObject? SceneObject
---@param vector3? Vector3
function MapTerrain.SampleTerrainPositionAndSetPos(sceneObject, vector3) end

---@param component Component
---@param vector3? Vector3
function MapTerrain.SampleTerrainPositionAndSetPos(component, vector3) end

---@param vector3 Vector3
---@param value? any
---@return boolean
---@return number
function MapTerrain.Raycast(vector3, value) end

---@class Material: Asset, Object
---@field shader Shader?
---@field renderQueue integer
---@field mainTexture Texture?
---@field mainColor Color
---@overload fun(shader: Shader): Material
Material = {}

---@return Material?
function Material:Copy() end

---@param text string
---@return boolean
function Material:HasProperty(text) end

---@param text string
---@return number
function Material:GetFloat(text) end

---@param text string
---@param number number
function Material:SetFloat(text, number) end

---@param text string
---@return Vector4
function Material:GetVector(text) end

---@param text string
---@param vector4 Vector4
function Material:SetVector(text, vector4) end

---@param text string
---@return Color
function Material:GetColor(text) end

---@param text string
---@param color Color
function Material:SetColor(text, color) end

---@param text string
---@return Matrix4
function Material:GetMatrix(text) end

---@param text string
---@param matrix4 Matrix4
function Material:SetMatrix(text, matrix4) end

---@param text string
---@return Texture?
function Material:GetTexture(text) end

---@param text string
---@param texture? Texture
function Material:SetTexture(text, texture) end

---@param text string
---@return Vector2
function Material:TextureScale(text) end

---@param text string
---@param vector2 Vector2
function Material:SetTextureScale(text, vector2) end

---@param text string
---@return Vector2
function Material:TextureOffset(text) end

---@param text string
---@param vector2 Vector2
function Material:SetTextureOffset(text, vector2) end

---@class MathUtil
MathUtil = {}

---@param number number
---@return integer
function MathUtil.Int(number) end

---@param text string
---@return integer
function MathUtil.Int(text) end

---@param flag? boolean
---@return integer
function MathUtil.Int(flag) end

---@param number number
---@return number
function MathUtil.Float(number) end

---@param text string
---@return number
function MathUtil.Float(text) end

---@param flag? boolean
---@return integer
function MathUtil.Float(flag) end

---@param flag? boolean
---@return integer
function MathUtil.Long(flag) end

---@param number number
---@return integer
function MathUtil.Long(number) end

---@param text string
---@return integer
function MathUtil.Long(text) end

---@param integer integer
---@param integer_2 integer
---@return integer
function MathUtil.Random(integer, integer_2) end

---@param number number
---@param number_2 number
---@return number
function MathUtil.Random(number, number_2) end

---@param text? string
---@return boolean
function MathUtil.IsNumeric(text) end

---@class Matrix4
---@overload fun(): Matrix4
---@operator mul(Matrix4): Matrix4
---@operator mul(Vector3): Vector3
Matrix4 = {}

---@param vector3 Vector3
---@param quaternion Quaternion
---@param vector3_2 Vector3
---@return Matrix4
function Matrix4.Compose(vector3, quaternion, vector3_2) end

---@return Matrix4
function Matrix4:Inverse() end

---@class Mesh: Asset, Object
---@field localBounds Bounds read-only
Mesh = {}

---@return Mesh?
function Mesh.Quad() end

---@return Mesh?
function Mesh.Cube() end

---@return Mesh?
function Mesh.Sphere() end

---@class MeshCollider: Collider, Component, Object
---@field sharedMesh Mesh?
MeshCollider = {}

---@class MeshHolder: Component, Object
---@field mesh Mesh?
MeshHolder = {}

---@class MeshRenderer: Renderer, Component, Object
MeshRenderer = {}

---@param sceneObject SceneObject
---@param mesh? Mesh
---@param material? Material
---@return MeshRenderer?
function MeshRenderer.AddTo(sceneObject, mesh, material) end

---@class Model: Asset, Object
---@field parts Asset[] read-only
Model = {}

---@class ModuleName
---@field MAIN string constant
---@field LOGIN string constant
ModuleName = {}

---@class MonutLangInfo: Component, Object
---@field trigger_radius string
---@field mount_id string
MonutLangInfo = {}

---@class MountPathInfo: Component, Object
---@field trigger_type string
---@field trigger_value string
---@field mount_id string
---@field camera_x number
---@field camera_y number
---@field camera_z number
---@field camera_rotate_x number
---@field camera_rotate_y number
---@field camera_rotate_z number
---@field next_target SceneObject?
---@field id integer read-only
MountPathInfo = {}

---@return integer
function MountPathInfo:GetId() end

---@enum Movement
Movement = {
    Horizontal = 0,
    Vertical = 1,
    Free = 2,
}

---@class MyUICenterOnChild: CenterOnChild, Component, Object
---@field onFinishedHandler function?
---@field onPressedHandler function?
MyUICenterOnChild = {}

---@param callback? function
---@return function?
function MyUICenterOnChild.OnFinishedCallback(callback) end

---@class NetDataEvent
---@field type string read-only
---@field cmd integer read-only
---@field stamp integer read-only
---@field body_str string? read-only
---@field body any read-only
---@field isError boolean read-only
---@field errMsg string? read-only
NetDataEvent = {}

---@class OSUtil
---@field EncryptKey string static read-only
---@field NetAvailable boolean static read-only
---@field IsWifi boolean static read-only
OSUtil = {}

---@param text string
---@param text_2 string
---@param flag boolean
---@return boolean
function OSUtil.WriteCachFile(text, text_2, flag) end

---@param text string
---@param text_2 string
---@param flag boolean
---@return boolean
function OSUtil.WriteDataFile(text, text_2, flag) end

---@param text string
---@param flag boolean
---@return string?
function OSUtil.ReadCachFile(text, flag) end

---@param text string
---@param flag boolean
---@return string?
function OSUtil.ReadDataFile(text, flag) end

---@param text string
function OSUtil.DelCachFile(text) end

---@param text string
function OSUtil.DelDataFile(text) end

function OSUtil.ClearMemory() end

---@class OTManager
---@field instance OTManager static read-only
---@overload fun(): OTManager
OTManager = {}

---@param text string
---@param ... any
---@return string
function OTManager.Get(text, ...) end

---@param text string
---@param ... any
---@return string
function OTManager:GetOT(text, ...) end

---@param text string
function OTManager:AddOT(text) end

---@param text string
---@param text_2 string
function OTManager:AddOT(text, text_2) end

---@param text string
---@param text_2 string
function OTManager:LoadOT(text, text_2) end

function OTManager:LoadDefaultOT() end

---@param text string
---@return boolean
function OTManager:ContainsOT(text) end

function OTManager:Clear() end

---@class Object
---@field name string read-only
Object = {}

---@param value? any
---@return boolean
function Object.IsAlive(value) end

---@class OtherData
---@field key string
---@field value string
---@overload fun(): OtherData
OtherData = {}

---@enum Overflow
Overflow = {
    Shrink = 0,
    Truncate = 1,
    Grow = 2,
    GrowHeight = 3,
}

---@class OverrideController: AnimatorController, Asset, Object
OverrideController = {}

---@param text string
---@param animationClip? AnimationClip
function OverrideController:SetOverride(text, animationClip) end

---@class Panel: Component, Object
---@field depth integer
---@field sortingOrder integer
---@field fixedRenderQueue integer?
---@field alpha number
---@field clipping Clipping
---@field baseClipRegion Vector4
---@field clipOffset Vector2
---@field clipSoftness Vector2
---@field finalClipRegion Vector4 read-only
---@field viewSize Vector2 read-only
---@field startingRenderQueue integer read-only
---@field drawCallCount integer read-only
Panel = {}

---@param vector3 Vector3
function Panel:ScrollTo(vector3) end

---@class PanelSpring: Component, Object
---@field onFinished function?
PanelSpring = {}

---@param panel Panel
---@param vector3 Vector3
---@param number number
---@return PanelSpring?
function PanelSpring.Begin(panel, vector3, number) end

---@param panel Panel
function PanelSpring.Stop(panel) end

---@param panel Panel
---@return boolean
function PanelSpring.IsMoving(panel) end

---@class ParticleSystem: Renderer, Component, Object
---@field sharedMaterials Material[]
---@field sortingOrder integer
---@field castShadows boolean
---@field receiveShadows boolean
---@field playOnEnable boolean
---@field startDelay number
---@field duration number
---@field loop boolean
---@field emitting boolean
---@field emissionRate number
---@field burst integer
---@field maxParticles integer
---@field radius number
---@field spread number
---@field worldSpace boolean
---@field gravityFactor number
---@field startLifetime number
---@field startSpeed number
---@field startSize number
---@field startRotation number
---@field startColor Color
---@field endSizeFactor number
---@field endTint Color
---@field playing boolean read-only
---@field particleCount integer read-only
ParticleSystem = {}

function ParticleSystem:Play() end

function ParticleSystem:Pause() end

function ParticleSystem:Rewind() end

---@class PhotoUtil
PhotoUtil = {}

---@param text string
---@param text_2 string
---@param text_3 string
---@return string
function PhotoUtil.SaveToPictures(text, text_2, text_3) end

---@param text string
---@param text_2? string
---@return boolean
function PhotoUtil.NotifyAndroidPicture(text, text_2) end

---@param text string
---@param text_2 string
---@return boolean
function PhotoUtil.CallActivityMethod(text, text_2) end

---@class Physics
Physics = {}

---@param ray Ray
---@param number? number
---@param integer? integer
---@return RayHit?
function Physics.Cast(ray, number, integer) end

---@param ray Ray
---@param number? number
---@param integer? integer
---@return RayHit[]
function Physics.CastAll(ray, number, integer) end

---@enum Pivot
Pivot = {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
}

---@class PlainButton: Button, Component, Object
PlainButton = {}

---@class PlainImage: Sprite, Component, Object
PlainImage = {}

---@class PlainText: Label, Component, Object
PlainText = {}

---@class PlatformData
---@field urlOrIpKey string static
---@field id PlatformDataEnum
---@field platformId PlatformId
---@field versionType VersionType
---@field language Language
---@field channelId integer
---@field host string
---@field isDebug string
---@field port integer
---@field webUrl string
---@field versionUrl string
---@field webUrlR string
---@field versionUrlR string
---@field errorLogUrl string
---@field productName string
---@field bundleIdentifier string
---@field webUrlSuffix string
---@field useSdk boolean
---@field isQEXAndroid boolean
---@field isQEXIOS boolean
---@field panelRes string
---@field defBg string
---@field btnPos integer
---@field btnView integer
---@overload fun(): PlatformData
---@overload fun(platformDataEnum: PlatformDataEnum, integer: integer, text: string, text_2: string): PlatformData
---@overload fun(platformDataEnum: PlatformDataEnum, integer: integer, text: string, text_2: string, integer_2: integer, integer_3: integer): PlatformData
PlatformData = {}

---@class PlatformDataAll
---@field all PlatformData[] static read-only
PlatformDataAll = {}

---@enum PlatformDataEnum
PlatformDataEnum = {
    dorvTest = 0,
    dorvOut = 1,
    AndroidFullPackage = 2,
    IOSRelease_1P = 3,
    Government = 4,
}

---@class PlatformDataOther
---@field key string
---@field value string
---@overload fun(): PlatformDataOther
PlatformDataOther = {}

---@enum PlatformId
PlatformId = {
    dorv = 0,
    umbel = 1,
    umbelIOS = 2,
    pellu = 3,
    ostra = 4,
    pelluIOS = 5,
    OVERSEA = 7,
}

---@class PostRenderEffectBase: Component, Object
PostRenderEffectBase = {}

function PostRenderEffectBase:PostRender() end

---@param camera Camera
---@param postRenderPriority PostRenderPriority
function PostRenderEffectBase:AddPostRenderEffect(camera, postRenderPriority) end

function PostRenderEffectBase:DelPostRenderEffect() end

---@enum PostRenderPriority
PostRenderPriority = {
    GrabPass = 0,
    ScreenFlip = 1,
    GuideSceneMaskEffect = 2,
    GuideMaskEffect = 3,
    ScreenColorEffectWithObj = 4,
    ScreenColorEffect0 = 5,
    ScreenColorEffect1 = 6,
    ScreenColorEffect2 = 7,
    ScreenColorEffect3 = 8,
    ScreenSummonEffect = 9,
    CloseUpEffect = 10,
}

---@class Preferences
Preferences = {}

---@param text string
---@param integer integer
---@return integer
function Preferences.GetInt(text, integer) end

---@param text string
---@return integer
function Preferences.GetInt(text) end

---@param text string
---@param number number
---@return number
function Preferences.GetFloat(text, number) end

---@param text string
---@return number
function Preferences.GetFloat(text) end

---@param text string
---@param text_2 string
---@return string
function Preferences.GetString(text, text_2) end

---@param text string
---@return string
function Preferences.GetString(text) end

---@param text string
---@param integer integer
function Preferences.SetInt(text, integer) end

---@param text string
---@param number number
function Preferences.SetFloat(text, number) end

---@param text string
---@param text_2 string
function Preferences.SetString(text, text_2) end

---@param text string
---@return boolean
function Preferences.Has(text) end

---@param text string
function Preferences.Delete(text) end

function Preferences.DeleteAll() end

---@return boolean
function Preferences.Save() end

---@class Projector: Component, Object
---@field orthographic boolean
---@field fieldOfView number
---@field orthographicSize number
---@field nearClip number
---@field farClip number
---@field aspect number
---@field ignoreLayers integer
---@field material Material?
Projector = {}

---@class Quality
---@field levelNames string[] static read-only
---@field level integer static
Quality = {}

---@class Quaternion
---@field identity Quaternion constant
---@field x number read-only
---@field y number read-only
---@field z number read-only
---@field w number read-only
---@field eulerAngles Vector3 read-only
---@overload fun(): Quaternion
---@overload fun(number: number, number_2: number, number_3: number, number_4: number): Quaternion
---@operator mul(Quaternion): Quaternion
---@operator mul(Vector3): Vector3
Quaternion = {}

---@param vector3 Vector3
---@return Quaternion
function Quaternion.FromEuler(vector3) end

---@param number number
---@param number_2 number
---@param number_3 number
---@return Quaternion
function Quaternion.FromEuler(number, number_2, number_3) end

---@param number number
---@param vector3 Vector3
---@return Quaternion
function Quaternion.AngleAxis(number, vector3) end

---@param vector3 Vector3
---@param vector3_2? Vector3
---@return Quaternion
function Quaternion.LookRotation(vector3, vector3_2) end

---@return Quaternion
function Quaternion:Inverse() end

---@param quaternion Quaternion
---@param number number
---@return Quaternion
function Quaternion:Lerp(quaternion, number) end

---@class Ray
---@field origin Vector3
---@field direction Vector3
---@overload fun(vector3: Vector3, vector3_2: Vector3): Ray
Ray = {}

---@param number number
---@return Vector3
function Ray:At(number) end

---@class RayHit
---@field collider Collider? read-only
---@field point Vector3 read-only
---@field normal Vector3 read-only
---@field distance number read-only
RayHit = {}

---@class Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field min Vector2 read-only
---@field max Vector2 read-only
---@field size Vector2 read-only
---@overload fun(): Rect
---@overload fun(number: number, number_2: number, number_3: number, number_4: number): Rect
Rect = {}

---@param vector2 Vector2
---@return boolean
function Rect:Contains(vector2) end

---@class RecyclingList: Component, Object
---@field _gridSize Vector2
---@field _itemSize Vector2
---@field _spaceSize Vector2
---@field _fAutoVelocity number
---@field _bMoveBeyondBound boolean
---@field _scrollViewItem SceneObject?
RecyclingList = {}

---@param callback? function
---@return function?
function RecyclingList.ScrollViewDataChangeUpdate(callback) end

---@param callback? function
---@return function?
function RecyclingList.ScrollViewItemCreateDelForLua(callback) end

---@param sceneObject? SceneObject
---@param integer integer
---@param integer_2 integer
---@param callback? function
function RecyclingList:SetData(sceneObject, integer, integer_2, callback) end

---@param sceneObject? SceneObject
---@param integer integer
---@param integer_2 integer
---@param callback? function
---@param callback_2? function
function RecyclingList:SetData(sceneObject, integer, integer_2, callback, callback_2) end

---@param vector4 Vector4
---@param vector2 Vector2
function RecyclingList:ChangeSize(vector4, vector2) end

---@class RenderTexture: Texture, Asset, Object
---@overload fun(integer: integer, integer_2: integer, integer_3?: integer): RenderTexture
RenderTexture = {}

---@class Renderer: Component, Object
---@field sharedMaterials Material[]
---@field sortingOrder integer
---@field castShadows boolean
---@field receiveShadows boolean
---@field sharedMaterial Material?
---@field ownMaterial Material? read-only
---@field ownMaterials Material[] read-only
---@field worldBounds Bounds read-only
---@field visible boolean read-only
Renderer = {}

---@enum Repeat
Repeat = {
    Once = 0,
    Loop = 1,
    PingPong = 2,
}

---@class ResConfig
---@field DLL string constant
---@field GUI string constant
---@field CONFIG string constant
---@field LUA string constant
---@field HERO string constant
ResConfig = {}

---@class Resourcer
---@field maxNum integer static
---@field clearCacheSmart boolean static
---@field clearCacheTime integer static
---@field checkCacheFrame integer static
---@field useQueueLoad boolean static
---@field loadingMax integer static
---@field loadFrameDelay integer static
---@field instancesFrameDelay integer static
---@field delayRate integer static
---@field pathFormat string static
---@field pathFormatAim string static
---@field frameDelay number static
---@field _poolerKey string[] static read-only
---@field _pooler SceneObject[][] static read-only
---@field _cacheUseTimes number[] static read-only
---@field _gameObjectPool SceneObject? static read-only
---@field _assets table<SceneObject, string> static read-only
---@field _delayDestroy table<SceneObject, DelayDestroyInfo> static read-only
---@field _queueLoadPaths string[] static read-only
---@field _queueLoadActions function[] static read-only
---@field _queueLoadUID integer[] static read-only
---@field _queueInstancesInfos LoadInfo[] static read-only
---@field loadCount integer static read-only
---@field instancesCount integer static read-only
---@field _checkCacheFrameCount integer static read-only
---@field _uid integer static read-only
Resourcer = {}

function Resourcer.Step() end

function Resourcer.Clear() end

---@param text string
---@param text_2 string
---@return string
function Resourcer.GetPathFormat(text, text_2) end

---@return integer
function Resourcer.GetUID() end

---@param text string
---@param callback? function
---@param integer? integer
---@return Object?
function Resourcer.GetAsset(text, callback, integer) end

---@param text string
---@param text_2 string
---@return SceneObject?
function Resourcer._Reuse(text, text_2) end

---@param text string
---@param text_2 string
---@return SceneObject?
function Resourcer.GetPure(text, text_2) end

---@param text string
---@param text_2 string
---@return SceneObject?
function Resourcer.GetPrefab(text, text_2) end

---@param text string
---@param text_2 string
---@return SceneObject?
function Resourcer.Get(text, text_2) end

---@param text string
---@param text_2 string
---@param vector3 Vector3
---@param quaternion Quaternion
---@return SceneObject?
function Resourcer.Get(text, text_2, vector3, quaternion) end

---@param text string
---@param text_2 string
---@param sceneObject? SceneObject
---@return SceneObject?
function Resourcer.Get(text, text_2, sceneObject) end

---@param text string
---@param text_2 string
---@param sceneObject? SceneObject
---@param vector3 Vector3
---@param quaternion Quaternion
---@param vector3_2? Vector3
---@return SceneObject?
function Resourcer.Get(text, text_2, sceneObject, vector3, quaternion, vector3_2) end

---@param text string
---@param text_2 string
---@param callback? function
---@return integer
function Resourcer.GetAsync(text, text_2, callback) end

---@param text string
---@param text_2 string
---@param sceneObject? SceneObject
---@param callback? function
---@return integer
function Resourcer.GetAsync(text, text_2, sceneObject, callback) end

---@param text string
---@param text_2 string
---@param sceneObject? SceneObject
---@param callback? function
---@param vector3 Vector3
---@param quaternion Quaternion
---@param vector3_2 Vector3
---@return integer
function Resourcer.GetAsync(text, text_2, sceneObject, callback, vector3, quaternion, vector3_2) end

---@param text string
---@param text_2 string
---@param callback? function
---@param sceneObject? SceneObject
---@param vector3 Vector3
---@param quaternion Quaternion
---@param vector3_2 Vector3
---@return integer
function Resourcer._ReuseAsync(text, text_2, callback, sceneObject, vector3, quaternion, vector3_2) end

---@param text string
---@param text_2 string
---@param sceneObject? SceneObject
---@param callback? function
---@return integer
function Resourcer.GetEffectAsync(text, text_2, sceneObject, callback) end

---@param text string
---@param text_2 string
---@param callback? function
---@param integer? integer
---@return integer
function Resourcer.GetPrefabAsync(text, text_2, callback, integer) end

---@param integer integer
function Resourcer.RemoveAsync(integer) end

---@param sceneObject? SceneObject
---@return SceneObject?
function Resourcer.Clone(sceneObject) end

---@param sceneObject? SceneObject
---@param vector3 Vector3
---@param quaternion Quaternion
---@return SceneObject?
function Resourcer.Clone(sceneObject, vector3, quaternion) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
---@return SceneObject?
function Resourcer.Clone(sceneObject, sceneObject_2) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
---@param vector3 Vector3
---@param quaternion Quaternion
---@param vector3_2? Vector3
---@return SceneObject?
function Resourcer.Clone(sceneObject, sceneObject_2, vector3, quaternion, vector3_2) end

---@param sceneObject? SceneObject
---@param flag? boolean
---@param flag_2? boolean
function Resourcer.Recycle(sceneObject, flag, flag_2) end

---@param text string
---@param integer? integer
function Resourcer.Recycle(text, integer) end

---@param text string
---@param flag boolean
function Resourcer.Recycle(text, flag) end

---@param sceneObject? SceneObject
---@param number number
---@param flag? boolean
function Resourcer.RecycleDelay(sceneObject, number, flag) end

---@param integer integer
function Resourcer.ClearCache(integer) end

---@param text string
function Resourcer.ClearCache(text) end

---@param sceneObject? SceneObject
---@param text string
function Resourcer.AddToPool(sceneObject, text) end

---@param text string
---@return SceneObject?
function Resourcer.GetForPool(text) end

---@param text string
---@return integer
function Resourcer.GetCacheIndex(text) end

---@param text string
---@param sceneObject SceneObject
function Resourcer.AddAssetRef(text, sceneObject) end

---@param sceneObject? SceneObject
function Resourcer.RemoveAssetRef(sceneObject) end

---@param number number
function Resourcer.timerHandler(number) end

function Resourcer.Instantiate() end

function Resourcer.CheckCacheUse() end

function Resourcer.ClearCacheAll() end

function Resourcer.ClearQueueLoad() end

function Resourcer.ClearQueueInstance() end

function Resourcer.ClearAsset() end

---@param text string
---@return Texture?
function Resourcer.GetTextureByPath(text) end

---@param text string
---@param text_2 string
---@return Texture?
function Resourcer.GetTexture(text, text_2) end

---@param text string
---@param text_2 string
---@param integer integer
function Resourcer.ReleaseTexture(text, text_2, integer) end

---@param text string
---@param text_2 string
---@return Texture?
function Resourcer.GetTextureEx(text, text_2) end

function Resourcer.PrintTexture() end

---@param text string
---@return Material?
function Resourcer.GetMaterial(text) end

---@param text string
---@return AudioClip?
function Resourcer.GetAudioClip(text) end

---@param text string
---@return AnimatorController?
function Resourcer.GetController(text) end

---@param text string
---@param text_2 string
---@param text_3? string
---@return AnimationClip?
function Resourcer.GetAnim(text, text_2, text_3) end

---@param text string
---@param text_2 string
---@return string?
function Resourcer.GetText(text, text_2) end

---@param text string
---@param text_2 string
---@return string?
function Resourcer.GetBytes(text, text_2) end

function Resourcer.WarmupShader() end

---@param text string
---@return Shader?
function Resourcer.GetShader(text) end

---@param text string
---@param text_2 string
---@return string?
function Resourcer.GetLua(text, text_2) end

function Resourcer.PreloadLuaScript() end

function Resourcer.InitLuaScripts() end

function Resourcer.ClearLuaBytes() end

---@param text string
---@return string
function Resourcer.decode(text) end

---@param text string
---@return string
function Resourcer.encode(text) end

---@class RichTextParams: Component, Object
---@field atlas Atlas?
RichTextParams = {}

---@enum RollOff
RollOff = {
    Logarithmic = 0,
    Linear = 1,
}

---@class SDKHelper: Component, Object
---@field MSG_PHOTO_RESULT string constant
---@field MSG_UPDATE_LOCATION string constant
---@field MSG_IS_CHECKESERVER string constant
---@field MSG_NOT_CHECKESERVER string constant
---@field MSG_LOGIN_SUCCESS string constant
---@field MSG_LOGIN_FAIL string constant
---@field MSG_LOGIN_OUT string constant
---@field MSG_Exit string constant
---@field MSG_PAY_SUCCESS string constant
---@field MSG_PAY_FAIL string constant
---@field MSG_SWITCH_ACCOUNT string constant
---@field MSG_Change_electricityStrength string constant
---@field MSG_Change_wifiStrength string constant
---@field MSG_bindSuccess string constant
---@field MSG_roleHasBinded string constant
---@field MSG_bindInvalid string constant
---@field MSG_bindValid string constant
---@field TYPE_SELECT_SERVER integer constant
---@field TYPE_CREATE_ROLE integer constant
---@field TYPE_ENTER_GAME integer constant
---@field TYPE_LEVEL_UP integer constant
---@field TYPE_EXIT_GAME integer constant
---@field instance SDKHelper? static read-only
---@field showExitPanel boolean static
---@field sdkParent SDKParent read-only
SDKHelper = {}

---@param text? string
function SDKHelper:OnMessage(text) end

---@param text? string
function SDKHelper:UpdateApp(text) end

---@return boolean
function SDKHelper:IsGovernmentPackage() end

---@param callback? function
function SDKHelper:SetPhotoResult(callback) end

---@param callback? function
function SDKHelper:SetUpdateLocationHandler(callback) end

---@param callback? function
---@param callback_2? function
function SDKHelper:SetLoginHandler(callback, callback_2) end

---@param callback? function
---@param callback_2? function
function SDKHelper:SetBindRoleHandler(callback, callback_2) end

---@param callback? function
---@param callback_2? function
function SDKHelper:SetCheckBindRoleHandler(callback, callback_2) end

---@param callback? function
---@param callback_2? function
function SDKHelper:SetMoblieHandler(callback, callback_2) end

function SDKHelper:ShowLoginView() end

---@param flag boolean
function SDKHelper:AutoLogin(flag) end

function SDKHelper:LogOut() end

function SDKHelper:LoginOut() end

function SDKHelper:LoginFail() end

function SDKHelper:DoExit() end

function SDKHelper:GetExitPanel() end

---@param text string
---@param callback? function
---@param callback_2? function
function SDKHelper:Pay(text, callback, callback_2) end

---@param callback? function
function SDKHelper:SwitchLogin(callback) end

---@param text string
---@param integer integer
function SDKHelper:SubmitExtraData(text, integer) end

---@return integer
function SDKHelper:GetTpUid() end

---@return string
function SDKHelper:GetPackageVersion() end

---@return string
function SDKHelper:GetDeviceId() end

---@param text string
---@return Texture?
function SDKHelper:GetTextureByStr(text) end

---@param text string
---@param text_2 string
---@param text_3 string
---@return string
function SDKHelper:GetCallStringMethodResult(text, text_2, text_3) end

---@param text string
function SDKHelper:_PhotoResult(text) end

function SDKHelper:_ChangeWifiStrength() end

function SDKHelper:_ChangeElectricityStrength() end

function SDKHelper:_PaySuccess() end

function SDKHelper:_SwitchAccount() end

function SDKHelper:_ExitNow() end

---@param text string
function SDKHelper:openUrl(text) end

---@return string
function SDKHelper:GetSDKVersionCode() end

---@return string
function SDKHelper:GetSDKToken() end

---@return string
function SDKHelper:GetOpenId() end

---@return string
function SDKHelper:GetSdkSign() end

---@return string
function SDKHelper:GetUserId() end

---@return string
function SDKHelper:GetUserName() end

---@return string
function SDKHelper:GetSDKChannelID() end

---@return string
function SDKHelper:GetAreaId() end

---@return string
function SDKHelper:GetNetworkState() end

---@return string
function SDKHelper:GetLoginPos() end

---@return string
function SDKHelper:GetBtnView() end

---@return string
function SDKHelper:GetLatitude() end

---@return string
function SDKHelper:GetLongitude() end

---@return string
function SDKHelper:GetLocationTime() end

---@return integer
function SDKHelper:GetElectricityStrength() end

---@return integer
function SDKHelper:GetWifiStrength() end

---@return integer
function SDKHelper:IsSupportSwitchLogin() end

---@return boolean
function SDKHelper:PhoneElectricityIsCharged() end

---@return boolean
function SDKHelper:StartLocation() end

---@param text string
---@return boolean
function SDKHelper:hasSystemFeature(text) end

---@return number
function SDKHelper:GetBatteryLevel() end

---@return number
function SDKHelper:GetSignalStrength() end

---@param text string
function SDKHelper:OnSignalStrengthsChanged(text) end

---@param text string
---@param text_2 string
---@param text_3 string
---@return string
function SDKHelper:callStringMethod(text, text_2, text_3) end

---@param text string
---@param text_2 string
---@param text_3 string
---@param text_4 string
function SDKHelper:bingRole(text, text_2, text_3, text_4) end

---@param text string
---@param text_2 string
---@param text_3 string
---@param text_4 string
function SDKHelper:CheckBingRole(text, text_2, text_3, text_4) end

function SDKHelper:TakePhoto() end

function SDKHelper:OpenGallery() end

function SDKHelper:TakePhotoAndSave() end

---@return boolean
function SDKHelper:CheckOpenUIQA() end

---@param text string
---@param text_2 string
---@param text_3 string
---@param text_4 string
---@param text_5 string
function SDKHelper:SetCurRoleInfo(text, text_2, text_3, text_4, text_5) end

---@param flag boolean
function SDKHelper:AdjustDownloadURLPanel(flag) end

function SDKHelper:OpenSDKPanel() end

function SDKHelper:ReqOpenExternalPermissions() end

---@return string
function SDKHelper:GetAppName() end

---@return string
function SDKHelper:GetBundleVersion() end

---@return integer
function SDKHelper:GetPayBGColorIndex() end

---@return Color
function SDKHelper:GetAdditionColor() end

---@return string
function SDKHelper:GetAppStorePayItemStr() end

---@param text string
---@return Texture?
function SDKHelper:GetTexture2D_OCUIImage(text) end

---@class SDKParent: Component, Object
SDKParent = {}

---@class ScaleTween: TweenComponent, Component, Object
---@field duration number
---@field ease Ease
---@field repeatKind Repeat
---@field group integer
---@field playing boolean
---@field from Vector3
---@field to Vector3
ScaleTween = {}

---@class Scene: Component, Object
---@field uiCameraFx Camera?
---@field uiLayerFx SceneObject?
---@field instance Scene? static read-only
---@field disableTouch boolean static
---@field mainCamera Camera? read-only
---@field uiCamera2D Camera? read-only
---@field uiLayer2D SceneObject? read-only
---@field uiLayer2DTop SceneObject? read-only
---@field uiNameParent SceneObject? read-only
---@field uiDropParent SceneObject? read-only
---@field uiHurtNumParent SceneObject? read-only
Scene = {}

function Scene.ResetDisableTouch() end

---@param flag boolean
function Scene.EnableCameraOpreate(flag) end

---@param flag boolean
function Scene:SetJesture(flag) end

function Scene:CameraResetDefault() end

function Scene:ClearCamera() end

function Scene:RevertCamera() end

---@param text string
function Scene:SetSkyBox(text) end

---@param flag boolean
function Scene:SetSkyBoxEnable(flag) end

---@param camera Camera
function Scene:CopySkyBoxToCamera(camera) end

---@class SceneInfoGetManager
SceneInfoGetManager = {}

---@param text string
---@return string
function SceneInfoGetManager.StringToArray(text) end

---@param text string
---@return string
function SceneInfoGetManager.StringTonString(text) end

---@return string
function SceneInfoGetManager.GetMountLangInfos() end

---@class SceneLoader: Component, Object
---@field instance SceneLoader? static read-only
---@field IsCombineScene boolean static
---@field _isNewProgressType boolean static
SceneLoader = {}

---@param flag boolean
function SceneLoader.SetProgressType(flag) end

---@param text string
---@param callback? function
---@param callback_2? function
function SceneLoader:GotoScene(text, callback, callback_2) end

---@param text string
---@param callback? function
function SceneLoader:GotoSceneEx(text, callback) end

---@param text? string
---@param text_2? string
function SceneLoader:DestroyScene(text, text_2) end

---@return string?
function SceneLoader:GetSceneLevel() end

---@return string?
function SceneLoader:GetSceneLevelGroup() end

---@param sceneObject? SceneObject
function SceneLoader:CombineGO(sceneObject) end

---@param flag boolean
function SceneLoader:SetLightActive(flag) end

---@class SceneManager
---@field curMapSceneId string
SceneManager = {}

---@return SceneManager
function SceneManager.GetIns() end

function SceneManager:InitGameScene() end

---@param text string
---@param text_2? string
---@param text_3 string
---@param callback? function
---@param callback_2? function
---@param callback_3? function
function SceneManager:GotoScene(text, text_2, text_3, callback, callback_2, callback_3) end

---@param value? any
function SceneManager:InitScene(value) end

---@param flag boolean
function SceneManager:SetLightActive(flag) end

---@param text string
---@return boolean
function SceneManager:LoadLevel(text) end

---@param text string
---@return LevelLoad?
function SceneManager:LoadLevelAdditiveAsync(text) end

---@class SceneObject: Object
---@field name string
---@field tag string
---@field layer integer
---@field path string read-only
---@field active boolean read-only
---@field activeSelf boolean read-only
---@field components Component[] read-only
---@field parent SceneObject?
---@field root SceneObject? read-only
---@field children SceneObject[] read-only
---@field childCount integer read-only
---@field siblingIndex integer
---@field position Vector3
---@field rotation Quaternion
---@field eulerAngles Vector3
---@field worldScale Vector3 read-only
---@field localPosition Vector3
---@field localRotation Quaternion
---@field localEulerAngles Vector3
---@field localScale Vector3
---@field right Vector3 read-only
---@field up Vector3 read-only
---@field forward Vector3 read-only
---@field localToWorld Matrix4 read-only
---@overload fun(text?: string, sceneObject?: SceneObject): SceneObject
SceneObject = {}

---@param text string
---@return SceneObject?
function SceneObject.Find(text) end

---@param text string
---@return SceneObject?
function SceneObject.FindWithTag(text) end

---@param flag boolean
function SceneObject:SetActive(flag) end

---@param sceneObject? SceneObject
---@return SceneObject?
function SceneObject:Clone(sceneObject) end

---@param number? number
function SceneObject:Destroy(number) end

function SceneObject:DestroyNow() end

function SceneObject:KeepAcrossLevels() end

---@param text string
---@return Component?
function SceneObject:AddComponent(text) end

---@param text string
---@return Component?
function SceneObject:GetComponent(text) end

---@param text string
---@param flag? boolean
---@return Component?
function SceneObject:GetComponentInChildren(text, flag) end

---@param sceneObject? SceneObject
---@param flag? boolean
function SceneObject:SetParent(sceneObject, flag) end

---@param text string
---@return SceneObject?
function SceneObject:FindChild(text) end

---@param sceneObject SceneObject
---@return boolean
function SceneObject:IsWithin(sceneObject) end

---@param vector3 Vector3
function SceneObject:Translate(vector3) end

---@param vector3 Vector3
function SceneObject:Rotate(vector3) end

---@param vector3 Vector3
---@param vector3_2? Vector3
function SceneObject:LookAt(vector3, vector3_2) end

---@param vector3 Vector3
---@return Vector3
function SceneObject:PointToWorld(vector3) end

---@param vector3 Vector3
---@return Vector3
function SceneObject:PointToLocal(vector3) end

---@class Screen
---@field width integer static read-only
---@field height integer static read-only
Screen = {}

---@class ScreenEffect: Component, Object
---@field instance ScreenEffect static read-only
ScreenEffect = {}

---@param callback? function
---@param callback_2? function
---@param color Color
---@param number number
---@param number_2 number
---@param number_3 number
function ScreenEffect:Fade(callback, callback_2, color, number, number_2, number_3) end

---@class ScrollBar: Slider, Component, Object
---@field direction FillDirection
---@field steps integer
---@field fill ImageWidget?
---@field thumb Widget?
---@field value number
---@field barSize number
---@field scrollView ScrollView?
ScrollBar = {}

---@class ScrollForwarder: Component, Object
---@field scrollView ScrollView?
ScrollForwarder = {}

---@class ScrollView: Component, Object
---@field movement Movement
---@field contentPivot Pivot
---@field limited boolean
---@field friction number
---@field springStrength number
---@field wheelStep number
---@field panel Panel? read-only
---@field progress Vector2
---@field isDragging boolean read-only
---@field onDragStarted function?
---@field onDragFinished function?
---@field onStoppedMoving function?
ScrollView = {}

function ScrollView:ResetPosition() end

---@return boolean
function ScrollView:SpringBack() end

function ScrollView:StopMoving() end

---@param number number
function ScrollView:Scroll(number) end

---@enum SearchScope
SearchScope = {
    TopFolder = 0,
    AllFolders = 1,
}

---@class SelvoImageEffectBase: Component, Object
---@field shader Shader?
SelvoImageEffectBase = {}

---@class SelvoRadialBlur: SelvoImageEffectBase, Component, Object
---@field shader Shader?
---@field iteration integer
---@field blurStrength number
---@field blurWidth number
---@field center Vector2
SelvoRadialBlur = {}

---@class Shader: Asset, Object
---@field maximumDetail integer static
---@field fullName string read-only
---@field supported boolean read-only
Shader = {}

---@param text string
---@return Shader?
function Shader.BuiltIn(text) end

---@class SideTween: TweenComponent, Component, Object
---@field duration number
---@field ease Ease
---@field repeatKind Repeat
---@field group integer
---@field playing boolean
---@field from integer
---@field to integer
SideTween = {}

---@class SimpleShadowProjector: Component, Object
---@field projectorWidth integer
---@field projectorHeight integer
---@field trfTarget SceneObject?
---@field projectorAngle Vector3
---@field offsetPos Vector3
---@field orthographicSize number
---@field fieldOfView number
SimpleShadowProjector = {}

---@return RenderTexture?
function SimpleShadowProjector:GetShadowRT() end

---@return RenderTexture?
function SimpleShadowProjector:GetRenderTexture() end

---@param integer integer
function SimpleShadowProjector:SetCullingMask(integer) end

---@param number number
function SimpleShadowProjector:SetFieldView(number) end

---@param number number
function SimpleShadowProjector:SetOrthographicSize(number) end

function SimpleShadowProjector:UpdatePos() end

function SimpleShadowProjector:UpdateAngle() end

---@enum SkinQuality
SkinQuality = {
    Auto = 0,
    OneBone = 1,
    TwoBones = 2,
    FourBones = 4,
}

---@class SkinnedMeshRenderer: Renderer, Component, Object
---@field sharedMaterials Material[]
---@field sortingOrder integer
---@field castShadows boolean
---@field receiveShadows boolean
---@field sharedMesh Mesh?
---@field bones SceneObject[]
---@field quality SkinQuality
---@field updateWhenOffscreen boolean
SkinnedMeshRenderer = {}

---@return Mesh?
function SkinnedMeshRenderer:Bake() end

---@class Skybox: Component, Object
---@field material Material?
Skybox = {}

---@class Slider: Component, Object
---@field direction FillDirection
---@field steps integer
---@field fill ImageWidget?
---@field thumb Widget?
---@field value number
Slider = {}

---@param callback? function
function Slider:OnChange(callback) end

function Slider:ClearListeners() end

---@class SocketManager
---@field instance SocketManager static read-only
---@field SOCKET_CONNECT string constant
---@field SOCKET_DATA string constant
---@field SOCKET_CLOSE string constant
---@field SOCKET_ERROR string constant
---@field isLogin boolean
---@field client TcpClient? read-only
SocketManager = {}

function SocketManager:Init() end

function SocketManager:Despose() end

---@param text string
---@param integer integer
function SocketManager:Connect(text, integer) end

function SocketManager:Reconnect() end

function SocketManager:Close() end

---@param byteBuffer ByteBuffer
function SocketManager:SendMessage(byteBuffer) end

---@class SoundManager
---@field skillSoundEffectPath string constant
---@field uiSoundEffectPath string constant
---@field bgMusicPath string constant
---@field instance SoundManager? static read-only
---@field soundVolume number
---@field musicVolume number
---@field isAudioOpen boolean
---@field isMusicOpen boolean
SoundManager = {}

function SoundManager:Init() end

function SoundManager:ShutDown() end

---@param flag boolean
function SoundManager:Puase(flag) end

---@param text string
---@param text_2? string
---@return boolean
function SoundManager:PlayMusic(text, text_2) end

function SoundManager:StopMusic() end

---@param text string
---@param text_2? string
function SoundManager:PlayVoice(text, text_2) end

---@param text string
---@param text_2? string
function SoundManager:PlayAudio(text, text_2) end

---@param text string
---@param text_2? string
---@param flag boolean
function SoundManager:PlayAudioEx(text, text_2, flag) end

---@param sceneObject? SceneObject
---@param text string
---@param text_2? string
function SoundManager:PlayAudioByGameObject(sceneObject, text, text_2) end

function SoundManager:ClearClip() end

---@class Sprite: ImageWidget, Component, Object
---@field width integer
---@field height integer
---@field pivot Pivot
---@field depth integer
---@field color Color
---@field fitsCollider boolean
---@field fillAmount number
---@field fillDirection FillDirection
---@field atlas Atlas?
---@field spriteName string
---@field sliced boolean
Sprite = {}

function Sprite:UseSourceSize() end

---@enum Stretch
Stretch = {
    None = 0,
    Width = 1,
    Height = 2,
    Both = 3,
    Cover = 4,
}

---@class SymbolLabel: Component, Object
---@field label Label?
---@field atlas Atlas?
---@field symbolSize integer
---@field offsetX number
---@field offsetY number
---@field symbolParent SceneObject?
---@field symbolPlace string
SymbolLabel = {}

---@return boolean
function SymbolLabel:UpdateLabel() end

function SymbolLabel:Clear() end

---@class SystemFont: Asset, Object
---@field size integer read-only
SystemFont = {}

---@class TableLayout: ChildLayout, Component, Object
---@field columns integer
---@field spacing Vector2
TableLayout = {}

---@class TcpClient
---@field Connected boolean read-only
TcpClient = {}

---@class TcpGameClientForLua
---@field netDelay integer static read-only
---@field disConnectMsg string static read-only
---@overload fun(): TcpGameClientForLua
TcpGameClientForLua = {}

---@param integer integer
function TcpGameClientForLua.Init(integer) end

---@return boolean
function TcpGameClientForLua.IsConnected() end

---@param text string
---@param integer integer
function TcpGameClientForLua.Connect(text, integer) end

function TcpGameClientForLua.Close() end

function TcpGameClientForLua.Clear() end

---@param integer integer
---@param text? string
function TcpGameClientForLua.SendMessage(integer, text) end

---@param integer integer
---@param callback? function
function TcpGameClientForLua.AddDataPacketListener(integer, callback) end

---@param integer integer
---@param callback? function
function TcpGameClientForLua.RemoveDataPacketListener(integer, callback) end

---@class Template: Asset, Object
---@field root SceneObject read-only
Template = {}

---@class TextAsset: Asset, Object
---@field text string read-only
---@field bytes string read-only
TextAsset = {}

---@class TextInput: Component, Object
---@field label Label?
---@field characterLimit integer
---@field secret boolean
---@field defaultText string
---@field value string
---@field isSelected boolean read-only
TextInput = {}

---@param callback? function
function TextInput:OnChange(callback) end

---@param callback? function
function TextInput:OnSubmit(callback) end

function TextInput:ClearListeners() end

---@class TextList: Component, Object
---@field label Label?
---@field history integer
---@field count integer read-only
---@field scrolledBack integer
TextList = {}

---@param text string
function TextList:Add(text) end

function TextList:Clear() end

---@class Texture: Asset, Object
---@field width integer read-only
---@field height integer read-only
---@field filter TextureFilter
---@field wrap TextureWrap
---@overload fun(integer: integer, integer_2: integer): Texture
Texture = {}

---@param text string
---@return Texture?
function Texture.Decode(text) end

---@param integer integer
---@param integer_2 integer
---@return Color
function Texture:PixelAt(integer, integer_2) end

---@param integer integer
---@param integer_2 integer
---@param color Color
function Texture:SetPixel(integer, integer_2, color) end

---@return string
function Texture:EncodePng() end

function Texture:Unload() end

---@enum TextureFilter
TextureFilter = {
    Nearest = 0,
    Bilinear = 1,
    Trilinear = 2,
}

---@class TextureWidget: ImageWidget, Component, Object
---@field width integer
---@field height integer
---@field pivot Pivot
---@field depth integer
---@field color Color
---@field fitsCollider boolean
---@field fillAmount number
---@field fillDirection FillDirection
---@field texture Texture?
---@field material Material?
---@field uvRect Rect
TextureWidget = {}

---@enum TextureWrap
TextureWrap = {
    Repeat = 0,
    Clamp = 1,
}

---@class Tick
---@field isValid boolean
---@field isPause boolean
Tick = {}

---@param number number
function Tick:Update(number) end

---@class TimeManager
---@field instance TimeManager static read-only
---@field startupTime integer read-only
---@field nowMillisecond integer read-only
---@field nowSecond integer read-only
TimeManager = {}

---@param integer integer
function TimeManager:SetStartupTime(integer) end

---@param integer integer
---@return integer
function TimeManager:GetMillisecondSinceStartup(integer) end

---@param integer integer
---@return integer
function TimeManager:GetSecondSinceStartup(integer) end

---@param integer integer
---@return integer
function TimeManager:GetNowMillisecondSince(integer) end

---@param integer integer
---@return integer
function TimeManager:GetNowSecondSince(integer) end

---@return DateTime
function TimeManager:GetServerDateTime() end

---@param integer integer
---@return DateTime
function TimeManager:GetDateTime(integer) end

---@class TimeUtil
---@field ONE_MS_IN_SECOND number constant
---@field MILLISECOND integer constant
---@field SECOND integer constant
---@field MINUTE integer constant
---@field HOUR integer constant
---@field beginDateTime DateTime constant
TimeUtil = {}

---@param integer integer
---@return string
function TimeUtil.SecondToMinute(integer) end

---@param integer integer
---@return string
function TimeUtil.SecondToHourString(integer) end

---@param integer integer
---@return string
function TimeUtil.SecondToHourMinSecString(integer) end

---@param integer integer
---@return string
function TimeUtil.MsToHourString(integer) end

---@param integer integer
---@return integer
function TimeUtil.SecondToHour(integer) end

---@param integer integer
---@return integer
function TimeUtil.SecondToMinuteInt(integer) end

---@return integer
function TimeUtil.GetTime() end

---@return string
function TimeUtil.GetTimeStr() end

---@param text string
---@param text_2 string
---@return string?
function TimeUtil.GetTimeForStr(text, text_2) end

---@param text string
---@param text_2 string
---@return string?
function TimeUtil.GetStrForTime(text, text_2) end

---@class Toggle: Component, Object
---@field group integer
---@field mark SceneObject?
---@field value boolean
Toggle = {}

---@param callback? function
function Toggle:OnChange(callback) end

function Toggle:ClearListeners() end

---@class TrailRenderer: Renderer, Component, Object
---@field sharedMaterials Material[]
---@field sortingOrder integer
---@field castShadows boolean
---@field receiveShadows boolean
---@field lifetime number
---@field spacing number
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
TrailRenderer = {}

function TrailRenderer:Clear() end

---@class Tween
---@field ease Ease
---@field isPlaying boolean read-only
Tween = {}

---@param flag? boolean
function Tween:Kill(flag) end

---@class TweenComponent: Component, Object
---@field duration number
---@field ease Ease
---@field repeatKind Repeat
---@field group integer
---@field playing boolean
TweenComponent = {}

---@param flag boolean
function TweenComponent:Play(flag) end

function TweenComponent:Reverse() end

function TweenComponent:Rewind() end

---@param callback? function
function TweenComponent:WhenFinished(callback) end

---@class TweenTrigger: Component, Object
---@field event EventKind
---@field target SceneObject?
---@field group integer
---@field alternates boolean
TweenTrigger = {}

---@param flag boolean
function TweenTrigger:Play(flag) end

---@class UIBlurMBCreate: Component, Object
---@field _effect BlurEffect?
---@field Texture RenderTexture? read-only
UIBlurMBCreate = {}

---@param callback? function
function UIBlurMBCreate:Create(callback) end

---@class UIDragDropListener: DragItem, Component, Object
---@field onDragStart function?
---@field onDragDrop function?
UIDragDropListener = {}

---@class UIScrollGrid: RecyclingList, Component, Object
---@field _gridSize Vector2
---@field _itemSize Vector2
---@field _spaceSize Vector2
---@field _fAutoVelocity number
---@field _bMoveBeyondBound boolean
---@field _scrollViewItem SceneObject?
---@field _dragFinishedSetting boolean
UIScrollGrid = {}

---@param callback? function
---@return function?
function UIScrollGrid.ScrollViewDataChangeUpdateEx(callback) end

---@param callback? function
---@param sceneObject? SceneObject
---@param integer integer
---@param integer_2 integer
function UIScrollGrid:SetBasic(callback, sceneObject, integer, integer_2) end

---@param callback? function
function UIScrollGrid:SetDelegate(callback) end

function UIScrollGrid:SetPrefab() end

---@param sceneObject? SceneObject
function UIScrollGrid:SetPrefab(sceneObject) end

---@param integer integer
function UIScrollGrid:SetNum(integer) end

---@param integer integer
function UIScrollGrid:SetMaxNum(integer) end

---@param integer integer
function UIScrollGrid:SetMaxShowNum(integer) end

function UIScrollGrid:UpdateItem() end

---@param integer integer
function UIScrollGrid:UpdateItem(integer) end

---@param integer integer
function UIScrollGrid:UpdateIndex(integer) end

---@param integer integer
---@param integer_2 integer
function UIScrollGrid:UpdateIndexRange(integer, integer_2) end

---@param integer integer
function UIScrollGrid:InsertIndex(integer) end

---@param integer integer
function UIScrollGrid:RemoveIndex(integer) end

---@param integer integer
---@param flag? boolean
function UIScrollGrid:ScrollTo(integer, flag) end

---@param integer integer
function UIScrollGrid:GotoIndex(integer) end

---@param integer integer
---@param flag? boolean
function UIScrollGrid:ResetPostion(integer, flag) end

---@param integer integer
---@param integer_2 integer
function UIScrollGrid:ResetNumAndPosition(integer, integer_2) end

---@return integer
function UIScrollGrid:GetFirstShowIndex() end

---@return integer
function UIScrollGrid:GetCurrentIndex() end

---@return number
function UIScrollGrid:GetScrollOffset() end

---@param number number
function UIScrollGrid:SetScrollOffset(number) end

function UIScrollGrid:StopAction() end

function UIScrollGrid:UpdateAtNewPosition() end

function UIScrollGrid:AdjustNumberChangePosition() end

---@return integer
function UIScrollGrid:_getViewWidth() end

---@return integer
function UIScrollGrid:_getViewHeight() end

function UIScrollGrid:_UpdateMaxCompleteShowNum() end

---@class UIScrollViewEx: RecyclingList, Component, Object
UIScrollViewEx = {}

---@param integer integer
function UIScrollViewEx:ResetPostion(integer) end

---@param integer integer
---@param integer_2 integer
function UIScrollViewEx:ResetNumAndPosition(integer, integer_2) end

function UIScrollViewEx:UpdateItem() end

---@param integer integer
function UIScrollViewEx:UpdateItem(integer) end

---@param integer integer
function UIScrollViewEx:GotoIndex(integer) end

---@class UIScrollViewExEx: RecyclingList, Component, Object
UIScrollViewExEx = {}

---@param integer integer
function UIScrollViewExEx:UpdateDataAmount(integer) end

---@param integer integer
---@param integer_2 integer
function UIScrollViewExEx:ResetNumAndPosition(integer, integer_2) end

---@param integer integer
function UIScrollViewExEx:ResetPostion(integer) end

function UIScrollViewExEx:UpdateItem() end

---@class UITexturePixelOp: LuaBehaviour, Component, Object
---@field Radius integer
---@field EndAlphaPerc number
---@field Distance number
---@field Color Color
---@field isColliderEnabled boolean read-only
UITexturePixelOp = {}

---@param flag boolean
function UITexturePixelOp:SetEnableOp(flag) end

---@class UIUtil
---@overload fun(): UIUtil
UIUtil = {}

---@param object? Object
---@param text string
---@return SceneObject?
function UIUtil.GetChildByName(object, text) end

---@param object? Object
---@param text string
---@param text_2 string
---@return Object?
function UIUtil.GetChildByName(object, text, text_2) end

---@param object? Object
---@param text string
---@param text_2 string
---@param flag boolean
---@return Object?
function UIUtil.GetChildByName(object, text, text_2, flag) end

---@param object? Object
---@param text string
---@param items string[]
---@return Object[]
function UIUtil.GetChildrenByName(object, text, items) end

---@param object? Object
---@param text string
---@param flag boolean
---@param items string[]
---@return Object[]
function UIUtil.GetChildrenByName(object, text, flag, items) end

---@param object? Object
---@param text string
---@param text_2 string
---@param integer integer
---@param integer_2 integer
---@param flag? boolean
---@return Object[]?
function UIUtil.GetChildrenByName(object, text, text_2, integer, integer_2, flag) end

---@param items Object[]
---@param text string
---@return Object?
function UIUtil.GetChildInComponents(items, text) end

---@param object? Object
---@param text string
---@return Object[]
function UIUtil.GetComponents(object, text) end

---@param object? Object
---@param text string
---@return Object[]
function UIUtil.GetComponentsInChildren(object, text) end

---@param object? Object
---@param text string
---@return Object?
function UIUtil.GetComponent(object, text) end

---@param object? Object
---@param text string
---@return Object?
function UIUtil.AddComponent(object, text) end

---@param text string
---@param text_2 string
function UIUtil.AddComponentTypeName(text, text_2) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
function UIUtil.AddChild(sceneObject, sceneObject_2) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
---@param integer integer
---@param integer_2 integer
---@param integer_3 integer
function UIUtil.AddChild(sceneObject, sceneObject_2, integer, integer_2, integer_3) end

---@param sceneObject? SceneObject
function UIUtil.RemoveAllChildren(sceneObject) end

---@param sceneObject? SceneObject
---@param text string
---@param integer integer
function UIUtil.SetChildObjectVisible(sceneObject, text, integer) end

---@param items Object[]
---@param integer integer
function UIUtil.ModifyUIWidgetsDepth(items, integer) end

---@param sceneObject? SceneObject
function UIUtil.RestGrid(sceneObject) end

---@param sceneObject? SceneObject
---@param text string
function UIUtil.SetUISpriteName(sceneObject, text) end

---@param renderer? Renderer
---@param material? Material
function UIUtil.SetRenderMaterial(renderer, material) end

---@param text string
---@return SceneObject?
function UIUtil.GetUIGameObject(text) end

---@param text string
---@param sceneObject? SceneObject
---@return SceneObject?
function UIUtil.GetUIGameObject(text, sceneObject) end

---@param text string
---@return LuaPanel?
function UIUtil.GetUI(text) end

---@param sceneObject? SceneObject
function UIUtil.RecycleUI(sceneObject) end

---@param text string
---@return Texture?
function UIUtil.GetTexture(text) end

---@param text string
---@param integer? integer
function UIUtil.RecycleTexture(text, integer) end

---@param text string
---@param sceneObject? SceneObject
---@param widget? Widget
---@param integer? integer
---@return SceneObject?
function UIUtil.GetUIEffect(text, sceneObject, widget, integer) end

---@return InputCamera?
function UIUtil.GetMainUICamera() end

---@param vector3 Vector3
---@return Vector3
function UIUtil.WorldToUI(vector3) end

---@param vector3 Vector3
---@return Vector3
function UIUtil.WorldToView(vector3) end

---@param flag boolean
function UIUtil.ChangeKeyboardStatus(flag) end

---@return boolean
function UIUtil.IsFringeScreen() end

---@param text? string
---@param text_2 string
function UIUtil.RecordResource(text, text_2) end

function UIUtil.SaveRecordResource() end

---@param sceneObject? SceneObject
---@param number number
function UIUtil.SetRoleAlpha(sceneObject, number) end

---@param sceneObject? SceneObject
---@param color Color
function UIUtil.SetGameObjectTintColor(sceneObject, color) end

---@param sceneObject? SceneObject
---@param text string
---@param number number
function UIUtil.SetShaderFloat(sceneObject, text, number) end

---@param sceneObject? SceneObject
---@param number number
function UIUtil.SetShaderFloat(sceneObject, number) end

---@param textureWidget? TextureWidget
---@param number number
---@param number_2 number
function UIUtil.SetMaterialUV(textureWidget, number, number_2) end

---@param sceneObject? SceneObject
---@return number
function UIUtil.GetParticleSystemLength(sceneObject) end

---@param sceneObject? SceneObject
function UIUtil.ScaleParticleSystem(sceneObject) end

---@param sceneObject? SceneObject
---@param number number
function UIUtil.ScaleParticleSystem(sceneObject, number) end

---@param sceneObject? SceneObject
function UIUtil.PlayParticleSystem(sceneObject) end

---@param sceneObject? SceneObject
function UIUtil.StopParticleSystem(sceneObject) end

---@param sceneObject? SceneObject
function UIUtil.PauseParticleSystem(sceneObject) end

---@param sceneObject? SceneObject
function UIUtil.ResumeParticleSystem(sceneObject) end

---@param particleSystem? ParticleSystem
---@param color Color
function UIUtil.SetEffectColor(particleSystem, color) end

---@param particleSystem? ParticleSystem
---@param number number
function UIUtil.SetEffectSize(particleSystem, number) end

---@param particleSystem? ParticleSystem
---@param number number
function UIUtil.SetEffectSpeed(particleSystem, number) end

---@param particleSystem? ParticleSystem
---@param number number
function UIUtil.SetEffectRotation(particleSystem, number) end

---@param sceneObject? SceneObject
---@param integer integer
---@param integer_2? integer
function UIUtil.SetEffectOrder(sceneObject, integer, integer_2) end

---@param sceneObject? SceneObject
---@param widget? Widget
---@param integer? integer
function UIUtil.SetEffectOrder(sceneObject, widget, integer) end

---@param sceneObject? SceneObject
---@param integer integer
---@param integer_2 integer
function UIUtil.SetRenderQueue(sceneObject, integer, integer_2) end

---@param sceneObject? SceneObject
function UIUtil.SetEffectByGo(sceneObject) end

---@param sceneObject? SceneObject
---@param integer integer
function UIUtil.AddEffectAnchor(sceneObject, integer) end

---@enum UpdateState
UpdateState = {
    none = 1,
    check = 2,
    load = 3,
    code = 4,
    done = 5,
    error = 6,
    preload = 7,
    wait = 8,
    deCodeApp = 9,
    loadAppSplit = 10,
    deCodeAppSplit = 11,
    errorGetVer = 12,
    errorCode = 13,
    checkLuaMD5 = 14,
    checkAudit = 15,
}

---@class UserConfig
---@field dbPath string constant
---@field configDic table<string, string> read-only
UserConfig = {}

---@return UserConfig
function UserConfig.GetInstance() end

---@param text string
---@return string
function UserConfig:GetValue(text) end

---@param text string
---@param text_2 string
function UserConfig:SetConfig(text, text_2) end

function UserConfig:Save() end

---@class Util
---@field DataPath string static read-only
---@field NetAvailable boolean static read-only
---@field IsWifi boolean static read-only
---@field isApplePlatform boolean static read-only
Util = {}

---@param text string
---@param integer integer
function Util.ReqForbidConfig(text, integer) end

---@param integer integer
---@return boolean
function Util.IsForbidConfigInit(integer) end

---@param text string
---@param integer integer
---@return boolean
function Util.IsStringForbid(text, integer) end

---@param text string
---@param integer integer
---@return string
function Util.ReplaceForbidString(text, integer) end

---@param text string
function Util.ReqSensitiveConfig(text) end

---@param text string
---@return boolean
function Util.InitSensitiveString(text) end

---@return boolean
function Util.IsSensitiveConfigInit() end

---@param text string
---@return string
function Util.ReplaceSensitiveString(text) end

---@param number number
---@return integer
function Util.Int(number) end

---@param text string
---@return integer
function Util.Int(text) end

---@param flag? boolean
---@return integer
function Util.Int(flag) end

---@param number number
---@return number
function Util.Float(number) end

---@param text string
---@return number
function Util.Float(text) end

---@param flag? boolean
---@return integer
function Util.Float(flag) end

---@param flag? boolean
---@return integer
function Util.Long(flag) end

---@param text string
---@return integer
function Util.Long(text) end

---@param integer integer
---@param integer_2 integer
---@return integer
function Util.Random(integer, integer_2) end

---@param number number
---@param number_2 number
---@return number
function Util.Random(number, number_2) end

---@param text? string
---@return boolean
function Util.IsNumeric(text) end

---@param text string
---@return boolean
function Util.IsNumber(text) end

---@param text string
---@return string
function Util.Uid(text) end

---@return integer
function Util.GetTime() end

---@return string
function Util.GetCurrTime() end

---@param text string
---@return string
function Util.Encode(text) end

---@param text string
---@return string?
function Util.Decode(text) end

---@param text string
---@return string
function Util.md5(text) end

---@param text string
---@return string
function Util.HashToMD5Hex(text) end

---@param text string
---@return string
function Util.Md5Sum(text) end

---@param text string
---@return string
function Util.md5file(text) end

---@param text string
---@return string
function Util.GetKey(text) end

---@param text string
---@return boolean
function Util.HasKey(text) end

---@param text string
---@param integer integer
---@return integer
function Util.GetInt(text, integer) end

---@param text string
---@return integer
function Util.GetInt(text) end

---@param text string
---@param number number
---@return number
function Util.GetFloat(text, number) end

---@param text string
---@return number
function Util.GetFloat(text) end

---@param text string
---@return string
function Util.GetString(text) end

---@param text string
---@param integer integer
function Util.SetInt(text, integer) end

---@param text string
---@param number number
function Util.SetFloat(text, number) end

---@param text string
---@param text_2 string
function Util.SetString(text, text_2) end

---@param text string
function Util.RemoveData(text) end

---@return string
function Util.AppContentPath() end

---@param text string
---@return string?
function Util.GetFileText(text) end

---@param text string
---@return string
function Util.LuaPath(text) end

---@param text string
function Util.AddLuaPath(text) end

---@param text string
function Util.RemoveLuaPath(text) end

---@param text string
---@return string
function Util.SearchLuaPath(text) end

---@return integer
function Util.CheckRuntimeFile() end

function Util.ClearMemory() end

function Util.Vibrate() end

---@param text string
---@param text_2 string
---@param ... any
function Util.CallMethod(text, text_2, ...) end

---@param object? Object
---@param text string
---@return SceneObject?
function Util.Child(object, text) end

---@param object? Object
---@param text string
---@return SceneObject?
function Util.Peer(object, text) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
---@return string?
function Util.GetNodePath(sceneObject, sceneObject_2) end

---@param items? Object[]
---@param text string
---@return Object?
function Util.FindForSubName(items, text) end

---@param object? Object
---@param text string
---@param text_2 string
---@return Component?
function Util.Get(object, text, text_2) end

---@param object? Object
---@param text string
---@return Component?
function Util.Add(object, text) end

---@param object? Object
---@param text string
---@param text_2 string
---@return Component?
function Util.AddComponent(object, text, text_2) end

---@param object? Object
function Util.ClearChild(object) end

---@param object? Object
---@param vector3 Vector3
function Util.SetPos(object, vector3) end

---@param object? Object
---@param number number
---@param number_2 number
---@param number_3 number
function Util.SetPos(object, number, number_2, number_3) end

---@param object? Object
---@param vector3 Vector3
function Util.SetLocalPos(object, vector3) end

---@param object? Object
---@param number number
---@param number_2 number
---@param number_3 number
function Util.SetLocalPos(object, number, number_2, number_3) end

---@param object? Object
---@param number number
---@param number_2 number
---@param number_3 number
function Util.SetRotation(object, number, number_2, number_3) end

---@param object? Object
---@param number number
---@param number_2 number
---@param number_3 number
function Util.SetLocalRotation(object, number, number_2, number_3) end

---@param object? Object
---@param number number
---@param number_2 number
---@param number_3 number
function Util.SetLocalScale(object, number, number_2, number_3) end

---@param object? Object
---@param number number
---@param number_2 number
---@param number_3 number
function Util.SetTrsTranslate(object, number, number_2, number_3) end

---@param object? Object
---@param flag boolean
function Util.SetGOActive(object, flag) end

---@param object? Object
---@param flag boolean
function Util.SetTrsActive(object, flag) end

---@param object? Object
---@param flag boolean
function Util.SetComActive(object, flag) end

---@param sceneObject? SceneObject
---@param integer integer
function Util.RecursiveSetLayer(sceneObject, integer) end

---@param sceneObject? SceneObject
---@param sceneObject_2? SceneObject
function Util.RecursiveSetLayer(sceneObject, sceneObject_2) end

---@param widget? Widget
---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
function Util.SetUILabelColor(widget, number, number_2, number_3, number_4) end

---@param widget? Widget
---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
function Util.SetUISpriteColor(widget, number, number_2, number_3, number_4) end

---@param widget? Widget
---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
function Util.SetTextureColor(widget, number, number_2, number_3, number_4) end

---@param widget? Widget
---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
function Util.SetUIBasicSpriteColor(widget, number, number_2, number_3, number_4) end

---@return Vector2
function Util.VexaSize() end

---@param panel? Panel
---@return Vector4?
function Util.GetClipArea(panel) end

---@param sceneObject? SceneObject
---@param callback? function
function Util.AddClick(sceneObject, callback) end

---@param sceneObject? SceneObject
---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
function Util.SetAreaMeshRenderer(sceneObject, number, number_2, number_3, number_4) end

---@param sceneObject? SceneObject
---@param number number
---@param number_2 number
---@param number_3 number
---@param number_4 number
function Util.SetAreaParticleSystem(sceneObject, number, number_2, number_3, number_4) end

---@param sceneObject? SceneObject
---@param number number
---@param number_2 number
---@param flag boolean
function Util.SetParticleScale(sceneObject, number, number_2, flag) end

---@param text string
---@return SceneObject?
function Util.LoadPrefab(text) end

---@param bundle? Bundle
---@param text string
---@return SceneObject?
function Util.LoadAsset(bundle, text) end

---@class Vector2
---@field x number
---@field y number
---@field zero Vector2 constant
---@field one Vector2 constant
---@field length number read-only
---@operator add(Vector2): Vector2
---@operator sub(Vector2): Vector2
---@operator mul(number): Vector2
---@operator div(number): Vector2
---@operator unm: Vector2
---@overload fun(number?: number, number_2?: number): Vector2
Vector2 = {}

---@param vector2 Vector2
---@return number
function Vector2:Dot(vector2) end

---@param vector2 Vector2
---@return number
function Vector2:Distance(vector2) end

---@param vector2 Vector2
---@param number number
---@return Vector2
function Vector2:Lerp(vector2, number) end

---@class Vector3
---@field x number
---@field y number
---@field z number
---@field zero Vector3 constant
---@field one Vector3 constant
---@field length number read-only
---@field right Vector3 constant
---@field up Vector3 constant
---@field forward Vector3 constant
---@field normalized Vector3 read-only
---@operator add(Vector3): Vector3
---@operator sub(Vector3): Vector3
---@operator mul(number): Vector3
---@operator div(number): Vector3
---@operator unm: Vector3
---@overload fun(number?: number, number_2?: number, number_3?: number): Vector3
Vector3 = {}

---@param vector3 Vector3
---@return number
function Vector3:Dot(vector3) end

---@param vector3 Vector3
---@return number
function Vector3:Distance(vector3) end

---@param vector3 Vector3
---@param number number
---@return Vector3
function Vector3:Lerp(vector3, number) end

---@param vector3 Vector3
---@return Vector3
function Vector3:Cross(vector3) end

---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field zero Vector4 constant
---@field one Vector4 constant
---@field length number read-only
---@operator add(Vector4): Vector4
---@operator sub(Vector4): Vector4
---@operator mul(number): Vector4
---@operator div(number): Vector4
---@operator unm: Vector4
---@overload fun(number?: number, number_2?: number, number_3?: number, number_4?: number): Vector4
Vector4 = {}

---@param vector4 Vector4
---@return number
function Vector4:Dot(vector4) end

---@param vector4 Vector4
---@return number
function Vector4:Distance(vector4) end

---@param vector4 Vector4
---@param number number
---@return Vector4
function Vector4:Lerp(vector4, number) end

---@class VersionMgr
---@field instance VersionMgr static read-only
---@field sourcesUpdateURL string static
---@field versionFileURL string static
---@field sourcesUpdateURLReserve string static
---@field versionFileURLReserve string static
---@field state UpdateState
---@field localUpdateVer integer
---@field appSplitLoaded boolean
---@field nextVersion integer read-only
---@field isAudit boolean
---@field auditText string
---@field isIosCheckBag boolean
---@field onState function?
---@field onProcess function?
---@field onComplete function?
---@field onError function?
---@field onCheckedUpdate function?
---@field onAppUpdate function?
---@field localVersionPath string read-only
---@field localErrorLogPath string read-only
---@field localLuaStrPath string read-only
---@field appUpdateURL string read-only
---@field appCheckLuaMd5URL string read-only
VersionMgr = {}

function VersionMgr:Init() end

---@param callback? function
---@param callback_2? function
---@param callback_3? function
---@param callback_4? function
---@param flag boolean
---@param callback_5? function
---@param callback_6? function
function VersionMgr:StartUpdate(callback, callback_2, callback_3, callback_4, flag, callback_5, callback_6) end

function VersionMgr:Step() end

function VersionMgr:Clear() end

function VersionMgr:StartDecodeApp() end

function VersionMgr:CompleteDecodeApp() end

function VersionMgr:StopDeCodeApp() end

function VersionMgr:CheckUpdate() end

function VersionMgr:UpdateNextVersion() end

function VersionMgr:LoadPreload() end

function VersionMgr:LoadAppLuaMd5() end

function VersionMgr:StartLoadPreload() end

---@return string
function VersionMgr:GetShowVersion() end

---@return string
function VersionMgr:GetShowNewVersion() end

function VersionMgr:SaveShowVersion() end

---@return integer
function VersionMgr:GetAppVersion() end

---@return boolean
function VersionMgr:CheckAppDecode() end

---@return integer
function VersionMgr:GetUpdateTotal() end

---@return integer
function VersionMgr:GetCurDownSize() end

---@return integer
function VersionMgr:GetCurUnpackUpkSize() end

---@param integer integer
---@return integer
function VersionMgr:GetUpdateVersionSize(integer) end

---@return integer
function VersionMgr:GetNextVer() end

---@param text string
---@return boolean
function VersionMgr:InAppSource(text) end

---@param text string
function VersionMgr:AddDownLoadFile(text) end

---@param text string
function VersionMgr:RemoveDownLoadFile(text) end

---@param text string
---@return integer
function VersionMgr:GetStreamingFizeSizeEx(text) end

---@param text string
---@return boolean
function VersionMgr:HasUpdate(text) end

---@param text string
---@return string?
function VersionMgr:GetUpdateAssetsPath(text) end

---@param text string
---@return Bundle?
function VersionMgr:CreateFromCache(text) end

---@param text string
---@param value? any
---@return Bundle?
function VersionMgr:GetUpdateAssets(text, value) end

---@param text string
---@param value? any
---@param value_2? any
---@param value_3? any
---@return boolean
function VersionMgr:GetUpdateAssetsAsycn(text, value, value_2, value_3) end

---@param text string
---@param value? any
---@param value_2? any
---@param value_3? any
function VersionMgr:GetStreamAssetAsycn(text, value, value_2, value_3) end

---@return string[]
function VersionMgr:GetPreloadFileList() end

function VersionMgr:InitAppSplitLoaded() end

---@return boolean
function VersionMgr:AppSplitLoaded() end

---@param flag boolean
function VersionMgr:SetAppSplitLoaded(flag) end

---@param callback? function
---@param callback_2? function
---@param callback_3? function
---@param callback_4? function
---@param integer integer
function VersionMgr:AppSplitLoad(callback, callback_2, callback_3, callback_4, integer) end

---@param flag boolean
function VersionMgr:AppSplitLoadPuase(flag) end

---@enum VersionType
VersionType = {
    developer = 0,
    release = 1,
}

---@class VideoClip: Asset, Object
VideoClip = {}

---@class VideoPlayer: Component, Object
---@field clip VideoClip?
---@field loop boolean
---@field playOnEnable boolean
---@field playing boolean read-only
---@field picture Texture? read-only
VideoPlayer = {}

function VideoPlayer:Play() end

function VideoPlayer:Pause() end

function VideoPlayer:Stop() end

---@class ViedoPlayerCamera: Component, Object
---@field videoPlayer VideoPlayer?
ViedoPlayerCamera = {}

---@class VoiceInterface: Tick
---@field cachePath string static read-only
---@field VoiceEngine VoiceService?
---@field filePath string
---@field isRecording boolean
---@field m_fileid string
---@field curPlayVoiceId string?
---@field voiceTime number
---@field s_strLog string
---@field userId string
VoiceInterface = {}

---@return VoiceInterface
function VoiceInterface.GetIns() end

function VoiceInterface.Logout() end

---@param text string
---@param text_2 string
---@return integer
function VoiceInterface:Init(text, text_2) end

---@param callback? function
---@param callback_2? function
---@param callback_3? function
function VoiceInterface:SetLuaCallback(callback, callback_2, callback_3) end

---@param text string
---@param integer integer
---@param integer_2 integer
---@return integer
function VoiceInterface:Login(text, integer, integer_2) end

---@param text string
---@param integer integer
---@param integer_2 integer
---@return integer
function VoiceInterface:ReLogin(text, integer, integer_2) end

---@return string?
function VoiceInterface:RecordStart() end

---@return string[]?
function VoiceInterface:RecordStop() end

---@param text string
function VoiceInterface:UnloadVoice(text) end

---@param text string
function VoiceInterface:TranslateVoice(text) end

---@param text string
---@return boolean
function VoiceInterface:PlayVoice(text) end

---@param text string
---@return boolean
function VoiceInterface:PlayVoiceFile(text) end

---@return boolean
function VoiceInterface:StopPlayVoice() end

---@class VoiceService
VoiceService = {}

---@class Widget: Component, Object
---@field width integer
---@field height integer
---@field pivot Pivot
---@field depth integer
---@field color Color
---@field fitsCollider boolean
---@field alpha number
---@field area Rect read-only
---@field panel Panel? read-only
---@field renderQueue integer? read-only
Widget = {}

---@param integer integer
---@param integer_2 integer
function Widget:SetSize(integer, integer_2) end

---@class WidgetRoot: Component, Object
---@field designWidth integer
---@field designHeight integer
---@field first WidgetRoot? static read-only
---@field viewSize Vector2 read-only
---@field activeHeight integer read-only
---@field pixelDensity number read-only
WidgetRoot = {}

---@class Widgets
Widgets = {}

---@param sceneObject SceneObject
---@return SceneObject?
function Widgets.AddChild(sceneObject) end

---@param sceneObject SceneObject
---@param sceneObject_2 SceneObject
---@return SceneObject?
function Widgets.AddChild(sceneObject, sceneObject_2) end

---@class WidthTween: SideTween, Component, Object
WidthTween = {}

---Each calls its listener from then on, and answers a function that ends it.
---@class Looper
---@field OnFrame fun(listener: fun(delta: number)): fun()
---@field OnLateFrame fun(listener: fun(delta: number)): fun()
---@field OnFixedStep fun(listener: fun(delta: number)): fun()
Looper = {}

---Runs `body` up to its first wait.
---@param body function
---@return thread
function coroutine.start(body, ...) end

---@param routine thread
function coroutine.stop(routine) end

---@async
---@param count? integer
function coroutine.waitFrames(count) end

---@async
---@param seconds number
function coroutine.waitSeconds(seconds) end

---@async
---@param condition fun(): any
function coroutine.waitUntil(condition) end

---@class pb
---@field load fun(descriptorSet: string)
---@field encode fun(type: string, message: table): string
---@field decode fun(type: string, bytes: string): table
pb = {}

---@class struct
---@field pack fun(format: string, ...: any): string
---@field unpack fun(format: string, bytes: string, position?: integer): ...
---@field size fun(format: string): integer
struct = {}

---@class cjson
---@field encode fun(value: any): string
---@field decode fun(text: string): any
---@field null lightuserdata
---@field [string] any
cjson = {}

---@type table<string, function>
lpeg = {}
