-- Runs before Main.lua: what every script may rely on.

News = require("News")
