-- The sample mini-game. It talks to the game server through the host, fetches a picture into its update folder, and
-- hands the player's purse back when it leaves. Everything it shows lives in the container that the host gives it.
local board = require "sample.board"
local greeting = require "sample.greeting"

local GAME_ID = 3
local MSG_ECHO, MSG_PURSE = 1, 2
local PICTURE_ID = "picture"

local config = cjson.decode(ui.readFile("sample.json"))
local container = getAttachedGameContainer()
local root, news
local sentBytes

local function say(text)
  news:setText(text)
end

-- Zeros inside, so that an echo that cut them off would show.
local function echoBytes()
  local buffer = pb.new_iostring()
  pb.varint_encoder(buffer, 0)
  pb.varint_encoder(buffer, 300)
  pb.struct_pack(buffer, "I", 0)
  buffer:write(config.echo_text)
  return buffer:value()
end

local function send()
  sentBytes = echoBytes()
  sendTcpMessage(MSG_ECHO, sentBytes, GAME_ID)
  say("已发送" .. #sentBytes .. "字节")
end

local function fetch()
  local url = getServerHost() .. "/smallgame/sample/" .. config.picture
  local path = getScriptPath() .. "Update/res/" .. config.picture
  downResByUrl(url, path, PICTURE_ID)
  say("开始下载")
end

-- Without the server's answer the game still leaves, and the purse stays as the app has it.
local LEAVE_WAIT_SECONDS = 5
local leaving = false

local function leave()
  sendTcpMessage(MSG_PURSE, "", GAME_ID)
  say("正在离开")
  if leaving then
    return
  end
  leaving = true
  ui.after(LEAVE_WAIT_SECONDS, function()
    leaveAttachedGame(0, 0, false)
  end)
end

local function showPicture()
  local picture = ui.sprite(config.picture)
  if not picture then
    return say("图片不见了")
  end
  picture:setPosition({x = 640, y = 380})
  picture:setOpacity(0)
  root:add(picture)
  picture:run(ui.fadeIn(0.3))
end

function ReceiveTcpMsg(msgid, msg)
  if msgid == MSG_ECHO then
    local zero, next = pb.varint_decoder(msg, 1)
    local three = pb.varint_decoder(msg, next)
    if msg == sentBytes and zero == 0 and three == 300 then
      say("收到回声" .. #msg .. "字节")
    else
      say("回声不对")
    end
  elseif msgid == MSG_PURSE then
    local beans, next = pb.varint_decoder(msg, 1)
    local coins = pb.varint_decoder(msg, next)
    leaveAttachedGame(beans, coins, true)
  end
end

function ReceiveDestroyGame()
  leaveAttachedGame(0, 0, false)
end

function ReceiveOnEnterForeGround()
  say("欢迎回来")
end

function ReceiveMoneyChange(money, coin)
  say("豆" .. money .. " 金币" .. coin)
end

function DownloadProgress(id, total, now)
  if id == PICTURE_ID then
    say("下载中" .. now .. "/" .. total)
  end
end

function DownloadSuccess(id)
  if id == PICTURE_ID then
    say("下载完成")
    showPicture()
  end
end

function DownloadError(id, code)
  if id == PICTURE_ID then
    say("下载失败" .. code)
  end
end

root, news = board.build(container, config.title)
board.addButtons(root, {
  {picture = "btn_send.png", name = "发送", click = send},
  {picture = "btn_fetch.png", name = "下载", click = fetch},
  {picture = "btn_leave.png", name = "离开", click = leave},
})
say(greeting.text)
ui.after(greeting.seconds, function()
  say("点“发送”与服务器说话")
end)
