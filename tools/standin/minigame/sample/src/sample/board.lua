-- The sample's screen: the backdrop, a title, a line of news and three buttons, laid out on the 1280x720 stage.
local board = {}

local WIDTH, HEIGHT = 1280, 720
local BUTTON_Y = 120

function board.build(container, title)
  local root = ui.node({width = WIDTH, height = HEIGHT})
  root:setAnchor({x = 0, y = 0})
  root:setPosition({x = 0, y = 0})
  container:add(root)

  local backdrop = ui.sprite("bg_sample.jpg")
  if backdrop then
    backdrop:setPosition({x = WIDTH / 2, y = HEIGHT / 2})
    root:add(backdrop, -1)
  end

  local heading = ui.label(title, 48, {255, 240, 176})
  heading:setPosition({x = WIDTH / 2, y = HEIGHT - 90})
  root:add(heading)

  local news = ui.label("点“发送”与服务器说话", 30, {255, 255, 255})
  news:setPosition({x = WIDTH / 2, y = HEIGHT - 170})
  root:add(news)

  return root, news
end

-- Three buttons in a row, each named by the words on its picture.
function board.addButtons(root, actions)
  local xs = {WIDTH / 2 - 300, WIDTH / 2, WIDTH / 2 + 300}
  for i, action in ipairs(actions) do
    local button = ui.button(action.picture, nil, action.click)
    button:setName(action.name)
    button:setPosition({x = xs[i], y = BUTTON_Y})
    root:add(button)
    button:run(ui.sequence({ui.scaleTo(0, 0.8), ui.easeBackOut(ui.scaleTo(0.3, 1))}))
  end
end

return board
